/*
 * Mixes voices by adding them into one buffer of doubles, which later steps reshape and To_Pcm
 * turns into 16-bit samples. A voice finds its samples through WAVE::Index and adds to what is
 * already there, so whatever runs past the buffer's end is cut off. Apply_Ramp and Add_Reverb work
 * on all that has been mixed so far, so they must follow the voices they are meant to affect.
 * To_Pcm scales by the loudest sample, so levels matter only relative to each other.
 */
#include "synth.h"

#include "art_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;
constexpr double LN2 = std::numbers::ln2;
// Every voice ends with a fade this long, so that none stops with a click.
constexpr double END_FADE = 0.005;

double Time_Of(std::size_t index) {
    return static_cast<double>(index) / SOUND_RATE;
}

// 1 up to `length - END_FADE`, then down to 0 at `length`.
double End_Fade(double t, double length) {
    // A voice shorter than END_FADE never reaches full level: with a length of 0.002 it starts at
    // 0.4.
    return std::clamp((length - t) / END_FADE, 0.0, 1.0);
}

double Attack_Ramp(double t, double attack) {
    return attack > 0 && t < attack ? t / attack : 1.0;
}

double Noise(ART_RANDOM& random) {
    return 2.0 * Random_Unit(random) - 1.0;
}

} // namespace

// The cast drops a part sample: 0.5 s gives 11025 samples. A negative length gives an empty
// buffer.
WAVE::WAVE(double seconds) : samples(static_cast<std::size_t>(std::max(0.0, seconds) * SOUND_RATE), 0.0) {}

std::size_t WAVE::Index(double seconds) const {
    if (seconds <= 0) return 0;
    // The result may be samples.size(), one past the last sample: it serves as a loop's end, and a
    // voice that starts there adds nothing.
    return std::min(samples.size(), static_cast<std::size_t>(seconds * SOUND_RATE));
}

double Sine(double cycles) {
    // Taking off the floor keeps the argument small however far a phase has run: 2.75 cycles
    // become 0.75, then -0.25, which gives -1.
    double x = cycles - std::floor(cycles);
    if (x >= 0.5) x -= 1.0;
    double r = 2 * PI * x; // -pi..pi
    // Folds the outer quarters inwards, since sin(pi - r) = sin(r): 0.8 pi becomes 0.2 pi, where
    // the short series is accurate.
    if (r > PI / 2) {
        r = PI - r;
    } else if (r < -PI / 2) {
        r = -PI - r;
    }
    // Taylor series to the 15th power: within 1e-11 on -pi/2..pi/2.
    const double r2 = r * r;
    double term = r;
    double sum = r;
    for (int n = 3; n <= 15; n += 2) {
        // Each term comes from the one before: for n = 3 the factor is -r2 / 6, which makes -r^3 /
        // 6.
        term *= -r2 / (static_cast<double>(n - 1) * n);
        sum += term;
    }
    return sum;
}

double Exp_Negative(double x) {
    if (x > 0) x = 0;
    // The result would be below 1e-304. Leaving here also keeps k small enough for the cast to
    // int.
    if (x < -700) return 0;
    // exp(x) = 2^k exp(r) with r in [0, ln 2).
    const double k = std::floor(x / LN2);
    // Rounding k down keeps r from going negative, so the terms do not cancel. For x = -1, k is -2
    // and r about 0.386; the sum 1.4715 over 4 gives 0.3679.
    const double r = x - k * LN2;
    double term = 1;
    double sum = 1;
    for (int n = 1; n <= 16; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double Note_Frequency(int midi) {
    // 440 x 2^((midi - 69) / 12), from the octave below so that the power is negative.
    const int octaves = (midi - 69) / 12 + ((midi - 69) % 12 > 0 ? 1 : 0);
    // Division truncates towards zero, so only a positive remainder needs the extra octave. Note
    // 72 gives octaves 1 and within -0.75, about 523.25 Hz; note 60 gives 0 and -0.75, about
    // 261.63 Hz.
    const double within = static_cast<double>(midi - 69 - 12 * octaves) / 12.0; // -1 < within <= 0
    return std::ldexp(440.0 * Exp_Negative(within * LN2), octaves);
}

ONE_POLE::ONE_POLE(double cutoff) : coefficient(1.0 - Exp_Negative(-2 * PI * cutoff / SOUND_RATE)) {}

double ONE_POLE::Low_Pass(double x) {
    // The state carries over between calls, so each signal needs a filter of its own. High_Pass
    // advances it too: call only one of the two for a sample.
    state += coefficient * (x - state);
    return state;
}

BAND_PASS::BAND_PASS(double centre, double q) {
    Tune(centre, q);
}

void BAND_PASS::Tune(double centre, double q) {
    // Only the coefficients change here, not the stored samples, so a filter can be retuned while
    // it runs. The cap keeps w at or below 0.45.
    const double w = std::min(centre, HIGHEST_PARTIAL) / SOUND_RATE; // cycles per sample
    const double alpha = Sine(w) / (2 * q);
    const double a0 = 1 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    // A quarter of a cycle ahead, the sine is the cosine.
    a1 = -2 * Sine(w + 0.25) / a0;
    a2 = (1 - alpha) / a0;
}

double BAND_PASS::Run(double x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    // The older values move first; otherwise x2 and y2 would receive the new sample.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

void Add_Partial(WAVE& wave, double start, const PARTIAL& partial) {
    // Tests the highest pitch reached: the start for an upward glide, the settled frequency for a
    // downward one. A partial too high is left out whole.
    if (partial.frequency * (1 + std::max(0.0, partial.glide)) >= HIGHEST_PARTIAL) return;
    const std::size_t first = wave.Index(start);
    const std::size_t last = wave.Index(start + partial.length);
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = Time_Of(i - first);
        // One curve drives both loudness and glide, so they settle together. The decay must be
        // above zero.
        const double fall = Exp_Negative(-t / partial.decay);
        const double frequency = partial.frequency * (1 + partial.glide * fall);
        wave.samples[i] +=
            partial.level * Attack_Ramp(t, partial.attack) * fall * End_Fade(t, partial.length) * Sine(phase);
        // Summing the phase step by step keeps the wave continuous while the frequency moves.
        phase += frequency / SOUND_RATE;
    }
}

void Add_Noise(WAVE& wave, double start, const NOISE_BURST& burst) {
    // The generator belongs to this burst, so its noise does not depend on the voices added
    // before.
    ART_RANDOM random{Mix_Seed(burst.seed, 0x5EED)};
    BAND_PASS filter(burst.centre, burst.q);
    const double centreEnd = burst.centreEnd > 0 ? burst.centreEnd : burst.centre;
    const std::size_t first = wave.Index(start);
    const std::size_t last = wave.Index(start + burst.length);
    constexpr std::size_t RETUNE = 32;
    for (std::size_t i = first; i < last; ++i) {
        const double t = Time_Of(i - first);
        // Retuning every 32 samples, about 1.5 ms, spares a sine pair per sample. Counting from
        // `first` makes the sweep start exactly at `centre`.
        if (centreEnd != burst.centre && (i - first) % RETUNE == 0)
            filter.Tune(burst.centre + (centreEnd - burst.centre) * t / burst.length, burst.q);
        const double envelope =
            Attack_Ramp(t, burst.attack) * Exp_Negative(-t / burst.decay) * End_Fade(t, burst.length);
        wave.samples[i] += burst.level * envelope * filter.Run(Noise(random));
    }
}

void Add_Brass(WAVE& wave, const BRASS_NOTE& note) {
    constexpr double ATTACK = 0.035;
    constexpr double RELEASE = 0.09;
    constexpr double SCOOP = 0.03; // starts this much flat
    constexpr double VIBRATO_RATE = 5.4;
    constexpr double VIBRATO_DEPTH = 0.006;
    constexpr double VIBRATO_ONSET = 0.18;
    constexpr int HARMONICS = 12;
    const double frequency = Note_Frequency(note.midi);
    const std::size_t first = wave.Index(note.start);
    // The release lies beyond the note's length and reaches zero at this end, so no End_Fade is
    // needed.
    const std::size_t last = wave.Index(note.start + note.length + RELEASE);
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = Time_Of(i - first);
        // Swell, a slight sag while held, and the release after the note's length.
        double envelope =
            t < ATTACK ? (t / ATTACK) * (t / ATTACK) : 0.85 + 0.15 * Exp_Negative(-(t - ATTACK) / 0.08);
        // Both branches above give 1 at ATTACK, so the level does not jump. This slower fall
        // leaves about 0.72 after a second.
        envelope *= Exp_Negative(-t / 3.0);
        if (t > note.length) envelope *= std::max(0.0, 1 - (t - note.length) / RELEASE);
        const double vibrato =
            VIBRATO_DEPTH * std::clamp((t - VIBRATO_ONSET) / 0.25, 0.0, 1.0) * Sine(VIBRATO_RATE * t);
        const double f = frequency * (1 - SCOOP * Exp_Negative(-t / 0.025)) * (1 + vibrato);
        // Ties the harmonics to the loudness: at brightness 0.6 and full envelope the tilt is
        // 0.69, so the third harmonic has 0.48 of the first.
        const double tilt = 0.3 + 0.65 * note.brightness * envelope;
        double amplitude = 1;
        double sum = 0;
        // The limit is tested against the bent pitch of each sample. Note 84, near 1047 Hz, gets
        // nine harmonics.
        for (int n = 1; n <= HARMONICS && n * f < HIGHEST_PARTIAL; ++n) {
            sum += amplitude * Sine(n * phase);
            amplitude *= tilt;
        }
        wave.samples[i] += note.level * 0.5 * envelope * sum;
        phase += f / SOUND_RATE;
    }
    // The breath at the start of the note.
    NOISE_BURST breath;
    breath.level = note.level * 0.25;
    breath.attack = 0.01;
    breath.decay = 0.03;
    breath.length = 0.08;
    breath.centre = frequency * 3;
    breath.q = 2;
    // Pitch and position make the seed, so a repeated note gets a different breath while the same
    // score still sounds the same.
    breath.seed = static_cast<uint64_t>(note.midi) * 977 + first;
    Add_Noise(wave, note.start, breath);
}

void Add_Brass_Phrase(WAVE& wave, double start, double beatSeconds, std::span<const SCORE_NOTE> notes,
                      double level, double brightness) {
    // With beats of 0.5 s, a one-beat note is held 0.425 s; its 0.09 s release then runs 0.015 s
    // into the next beat.
    constexpr double DETACHED = 0.85;
    for (const SCORE_NOTE& note : notes) {
        Add_Brass(wave, {start + note.beat * beatSeconds, note.beats * beatSeconds * DETACHED, note.midi,
                         level, brightness});
    }
}

void Add_Timpani(WAVE& wave, double start, int midi, double level, uint64_t seed) {
    const double f = Note_Frequency(midi);
    // The three tables are read with one index and must stay equally long. Higher partials are
    // weaker and die sooner.
    constexpr double RATIOS[] = {1.0, 1.5, 1.99, 2.44, 2.98};
    constexpr double LEVELS[] = {1.0, 0.55, 0.35, 0.2, 0.1};
    constexpr double DECAYS[] = {0.6, 0.38, 0.26, 0.18, 0.12};
    for (std::size_t k = 0; k < std::size(RATIOS); ++k) {
        Add_Partial(wave, start, {f * RATIOS[k], level * LEVELS[k], 0.003, DECAYS[k], 1.6, 0.03});
    }
    Add_Noise(wave, start, {level * 2.5, 0.001, 0.035, 0.2, 180, 0, 0.8, seed});
}

void Add_Cymbal(WAVE& wave, double start, double level, double length, uint64_t seed) {
    // Decays of a sixth and less of the length: the crash has died away
    // before its end.
    Add_Noise(wave, start, {level, 0.002, length / 6, length, 7200, 0, 0.6, seed});
    // The other seed gives this band its own noise instead of the first band's noise filtered
    // again.
    Add_Noise(wave, start, {level * 0.6, 0.002, length / 8, length, 4300, 0, 1.2, seed + 1});
    constexpr double METAL[] = {3127, 4453, 5291, 6863, 7589};
    for (std::size_t k = 0; k < std::size(METAL); ++k)
        Add_Partial(wave, start, {METAL[k], level * 0.05, 0.002, length / 7, length, 0});
}

void Add_Snare_Roll(WAVE& wave, double start, double length, double from, double to, uint64_t seed) {
    constexpr double STROKE = 0.036;
    // Only whole strokes are played: 0.5 s gives 13, the last at 0.432 s. Each rings longer than
    // STROKE, so they overlap.
    const int strokes = static_cast<int>(length / STROKE);
    for (int s = 0; s < strokes; ++s) {
        // Dividing by strokes - 1 lets the last stroke reach `to`; a single stroke takes `to` at
        // once.
        const double share = strokes > 1 ? static_cast<double>(s) / (strokes - 1) : 1.0;
        const double level = from + (to - from) * share;
        // Alternate hands: the second of each pair a little softer.
        const double hand = s % 2 ? 0.85 : 1.0;
        const double at = start + s * STROKE;
        Add_Noise(wave, at,
                  {level * hand * 1.6, 0.001, 0.028, 0.09, 3600, 0, 0.7, seed + static_cast<uint64_t>(s)});
        Add_Partial(wave, at, {196, level * hand * 0.25, 0.001, 0.02, 0.06, 0.08});
    }
}

void Apply_Ramp(WAVE& wave, double start, double length, double from, double to) {
    const std::size_t first = wave.Index(start);
    for (std::size_t i = first; i < wave.samples.size(); ++i) {
        const double t = Time_Of(i - first);
        // The test for the ramp's end comes first, so a length of zero never divides.
        wave.samples[i] *= t >= length ? to : from + (to - from) * t / length;
    }
}

void Add_Reverb(WAVE& wave, double wet, double seconds) {
    // Four damped combs in parallel, then two all-passes.
    constexpr std::array<std::size_t, 4> COMBS = {778, 808, 745, 711};
    constexpr std::array<std::size_t, 2> ALL_PASSES = {278, 112};
    constexpr double DAMPING = 0.3;
    constexpr double ALL_PASS_GAIN = 0.5;
    std::vector<double> tail(wave.samples.size(), 0.0);
    for (std::size_t delay : COMBS) {
        // The loop's gain takes a sample 60 dB down in `seconds`.
        const double gain = Exp_Negative(-6.9078 * static_cast<double>(delay) / (seconds * SOUND_RATE));
        std::vector<double> line(delay, 0.0);
        double low = 0;
        for (std::size_t i = 0; i < wave.samples.size(); ++i) {
            // The slot was written `delay` samples ago and is read before it is overwritten, so
            // the tail starts with silence.
            double& slot = line[i % delay];
            const double out = slot;
            // Each trip round the loop loses some treble. The two weights add up to 1, so the
            // damping adds no gain.
            low = out * (1 - DAMPING) + low * DAMPING;
            slot = wave.samples[i] + gain * low;
            tail[i] += out / static_cast<double>(COMBS.size());
        }
    }
    for (std::size_t delay : ALL_PASSES) {
        std::vector<double> line(delay, 0.0);
        for (std::size_t i = 0; i < tail.size(); ++i) {
            double& slot = line[i % delay];
            const double delayed = slot;
            const double in = tail[i];
            slot = in + ALL_PASS_GAIN * delayed;
            // Uses the slot just written, so the order matters: the output is 0.75 x delayed - 0.5
            // x in.
            tail[i] = delayed - ALL_PASS_GAIN * slot;
        }
    }
    // The dry samples change only now, after every comb has read them. The buffer does not grow,
    // so leave silence at its end for the tail.
    for (std::size_t i = 0; i < wave.samples.size(); ++i)
        wave.samples[i] = (1 - wet) * wave.samples[i] + wet * tail[i];
}

std::vector<int16_t> To_Pcm(const WAVE& wave, double peak) {
    double loudest = 0;
    for (double s : wave.samples) loudest = std::max(loudest, std::abs(s));
    // A silent buffer gets a scale of 0 instead of a division by zero. A peak of 0.9 puts the
    // loudest sample at 29490.
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
    std::vector<int16_t> pcm(wave.samples.size());
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(std::lround(wave.samples[i] * scale), -32767L, 32767L));
    return pcm;
}
