// The synthesiser the game's sounds are made with: a mono buffer of samples
// at the game's rate, voices mixed into it (struck and blown tones, noise
// bursts and filtered noise), a small reverberation and the step to 16-bit
// PCM. The sine and the exponential are computed here from basic arithmetic
// alone, so that the same score gives the same samples with any maths
// library; the noise comes from the art's own seeded generator.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

inline constexpr int32_t SOUND_RATE = 22050;

// Samples at SOUND_RATE, about -1..1 before the final scaling.
struct WAVE {
    std::vector<double> samples;

    explicit WAVE(double seconds);
    double Seconds() const { return static_cast<double>(samples.size()) / SOUND_RATE; }
    // The sample index of a time, clamped to the buffer.
    std::size_t Index(double seconds) const;
};

// sin(2 pi x) and exp(x) for x <= 0.
double Sine(double cycles);
double Exp_Negative(double x);

// Every frequency a voice sounds must stay below this, or it folds back as
// a false pitch.
inline constexpr double HIGHEST_PARTIAL = 0.45 * SOUND_RATE;

// The frequency of a note by its MIDI number (69 is A at 440 Hz).
double Note_Frequency(int midi);

// Filters that run over a buffer in place.
struct ONE_POLE {
    double coefficient = 1;
    double state = 0;
    explicit ONE_POLE(double cutoff);
    double Low_Pass(double x);
    double High_Pass(double x) { return x - Low_Pass(x); }
};

// A two-pole band pass (constant peak gain) around a centre frequency.
struct BAND_PASS {
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BAND_PASS(double centre, double q);
    void Tune(double centre, double q);
    double Run(double x);
};

// A pure partial that rises in `attack` seconds and dies away with time
// constant `decay`; it ends with a short fade at `length`. `glide` bends its
// pitch: the frequency starts at frequency x (1 + glide) and settles with
// the decay's time constant (bubbles rise, drums fall).
struct PARTIAL {
    double frequency = 440;
    double level = 1;
    double attack = 0.002;
    double decay = 0.1;
    double length = 0.5;
    double glide = 0;
};
void Add_Partial(WAVE& wave, double start, const PARTIAL& partial);

// A burst of noise shaped by a band pass: rises in `attack`, holds until
// `length` minus its decay's fade, and dies away with time constant `decay`.
// Its centre moves linearly from `centre` to `centreEnd` over its length.
struct NOISE_BURST {
    double level = 1;
    double attack = 0.001;
    double decay = 0.02;
    double length = 0.05;
    double centre = 2000;
    double centreEnd = 0; // 0: stays at `centre`
    double q = 1.0;
    uint64_t seed = 1;
};
void Add_Noise(WAVE& wave, double start, const NOISE_BURST& burst);

// A brass note: harmonics that brighten as it swells, a scoop up to the pitch
// at its start and a vibrato that grows on long notes. `brightness` 0..1.
struct BRASS_NOTE {
    double start = 0;
    double length = 0.25;
    int midi = 72;
    double level = 1;
    double brightness = 0.6;
};
void Add_Brass(WAVE& wave, const BRASS_NOTE& note);

// A line of a score: notes placed in beats from the phrase's start.
struct SCORE_NOTE {
    double beat = 0;
    double beats = 1;
    int midi = 72;
};
// Plays the notes on brass from `start`, one beat lasting `beatSeconds`;
// each note is held a little short of its written length (detached).
void Add_Brass_Phrase(WAVE& wave, double start, double beatSeconds, std::span<const SCORE_NOTE> notes,
                      double level, double brightness);

// A timpani stroke and a crash cymbal.
void Add_Timpani(WAVE& wave, double start, int midi, double level, uint64_t seed);
void Add_Cymbal(WAVE& wave, double start, double level, double length, uint64_t seed);
// A snare roll whose strokes swell from `from` to `to` in level.
void Add_Snare_Roll(WAVE& wave, double start, double length, double from, double to, uint64_t seed);

// Multiplies the samples from `start` for `length` seconds by a ramp from
// `from` to `to` (a fade in or out); samples after the ramp take `to`.
void Apply_Ramp(WAVE& wave, double start, double length, double from, double to);
// A hall's reverberation mixed in (`wet` of the result), decaying in about
// `seconds`.
void Add_Reverb(WAVE& wave, double wet, double seconds);

// Scales the buffer so that its loudest sample is `peak` of full scale and
// rounds it to 16-bit samples.
std::vector<int16_t> To_Pcm(const WAVE& wave, double peak);
