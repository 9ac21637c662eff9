// The seven sound effects: the click of a news-page button, the tick of a
// Leaders row, a beer poured with its bubbles (Concessions), a cash register
// (Tickets) and three fanfares, each larger than the last, for a division,
// a conference and a league title.
#include "art_kit.h"
#include "media.h"
#include "riff.h"
#include "synth.h"

#include <functional>
#include <string>

namespace {

// Clicks sit lower than the music, which comes close to full scale.
constexpr double CLICK_PEAK = 0.7;
constexpr double EFFECT_PEAK = 0.85;
constexpr double MUSIC_PEAK = 0.89;

WAVE Button_Sound() {
    WAVE wave(0.09);
    // Pressed: a dry snap with a hollow body under it; released: a lighter snap.
    Add_Noise(wave, 0, {1.0, 0.0005, 0.004, 0.02, 3000, 0, 0.8, 11});
    Add_Partial(wave, 0, {1850, 0.5, 0.0005, 0.008, 0.04, 0});
    Add_Partial(wave, 0, {420, 0.6, 0.001, 0.015, 0.06, 0.1});
    Add_Noise(wave, 0.045, {0.3, 0.0005, 0.003, 0.02, 4200, 0, 1.2, 12});
    Add_Partial(wave, 0.045, {2400, 0.2, 0.0005, 0.005, 0.03, 0});
    return wave;
}

WAVE Switch_Sound() {
    WAVE wave(0.045);
    // One short, high tick: a toggle rather than a press.
    Add_Noise(wave, 0, {1.0, 0.0003, 0.0025, 0.015, 5200, 0, 1.5, 21});
    Add_Partial(wave, 0, {3300, 0.7, 0.0003, 0.004, 0.03, 0});
    Add_Partial(wave, 0, {6100, 0.3, 0.0003, 0.002, 0.02, 0});
    Add_Partial(wave, 0, {900, 0.2, 0.0005, 0.006, 0.03, 0});
    return wave;
}

WAVE Pour_Sound() {
    constexpr double LENGTH = 1.9;
    constexpr double STREAM_END = 1.6;
    WAVE wave(LENGTH);
    // The stream: noise ringing in the glass, higher as it fills, over a
    // hiss, unsteady in level.
    WAVE stream(LENGTH);
    Add_Noise(stream, 0, {1.0, 0.08, 30, STREAM_END, 450, 1100, 3.0, 31});
    Add_Noise(stream, 0, {0.35, 0.08, 30, STREAM_END, 2500, 0, 0.7, 33});
    ART_RANDOM random{Mix_Seed(31, 1)};
    ONE_POLE wobble(10);
    for (double& s : stream.samples) s *= 0.7 + 1.2 * wobble.Low_Pass(2 * Random_Unit(random) - 1);
    Apply_Ramp(stream, STREAM_END - 0.4, 0.4, 1, 0);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) wave.samples[i] += 0.6 * stream.samples[i];
    // The first splash.
    Add_Noise(wave, 0, {0.6, 0.002, 0.05, 0.15, 2500, 0, 0.9, 32});
    // Bubbles: each a short tone rising to its pitch, higher as the glass fills.
    for (int b = 0; b < 45; ++b) {
        const double at = Random_Range(random, 0.1, 1.75);
        PARTIAL bubble;
        bubble.frequency = 400 + 1000 * at / 1.7 + Random_Range(random, 0, 400);
        bubble.level = Random_Range(random, 0.15, 0.4);
        bubble.attack = 0.001;
        bubble.decay = Random_Range(random, 0.01, 0.03);
        bubble.length = 0.06;
        bubble.glide = -0.35;
        Add_Partial(wave, at, bubble);
    }
    // The head settling: a fizz of tiny bubbles.
    for (int b = 0; b < 90; ++b) {
        const double at = Random_Range(random, 1.2, LENGTH - 0.05);
        Add_Partial(
            wave, at,
            {Random_Range(random, 2500, 5000), Random_Range(random, 0.04, 0.08), 0.0005, 0.005, 0.03, -0.2});
    }
    return wave;
}

WAVE Cash_Sound() {
    WAVE wave(1.5);
    // The key goes down and the crank ratchets.
    Add_Noise(wave, 0, {0.8, 0.001, 0.02, 0.06, 1200, 0, 1.0, 41});
    Add_Partial(wave, 0, {180, 0.5, 0.001, 0.03, 0.1, 0.05});
    for (int k = 0; k < 3; ++k)
        Add_Noise(wave, 0.05 + 0.03 * k, {0.35, 0.0005, 0.008, 0.03, 2500, 0, 1.5, 42u + k});
    // The drawer's catch lets go...
    Add_Noise(wave, 0.14, {1.0, 0.001, 0.03, 0.08, 1800, 0, 0.9, 45});
    Add_Partial(wave, 0.14, {950, 0.3, 0.001, 0.04, 0.1, 0});
    // ...the bell rings...
    struct BELL_PARTIAL {
        double ratio, level, decay;
    };
    constexpr BELL_PARTIAL BELL[] = {{1.0, 1.0, 0.7},    {1.002, 0.6, 0.6}, {2.0, 0.5, 0.45},
                                     {2.76, 0.45, 0.35}, {4.1, 0.25, 0.2},  {5.4, 0.15, 0.12}};
    constexpr double BELL_PITCH = 1760;
    for (const BELL_PARTIAL& p : BELL)
        Add_Partial(wave, 0.16, {BELL_PITCH * p.ratio, 0.5 * p.level, 0.001, p.decay, 1.3, 0});
    // ...and the drawer slides out to its stop, the coins jingling.
    Add_Noise(wave, 0.2, {0.5, 0.03, 30, 0.36, 600, 300, 0.8, 46});
    Add_Partial(wave, 0.55, {110, 0.6, 0.001, 0.06, 0.2, 0.1});
    Add_Noise(wave, 0.55, {0.5, 0.001, 0.03, 0.1, 400, 0, 0.8, 47});
    ART_RANDOM random{Mix_Seed(41, 2)};
    for (int c = 0; c < 12; ++c) {
        Add_Partial(
            wave, Random_Range(random, 0.56, 0.8),
            {Random_Range(random, 3000, 6000), Random_Range(random, 0.05, 0.1), 0.0005, 0.03, 0.1, 0});
    }
    Add_Reverb(wave, 0.12, 0.8);
    return wave;
}

// Division title: one trumpet climbs the chord to a held top note.
WAVE Celebration_1() {
    WAVE wave(1.6);
    constexpr double BEAT = 0.14;
    constexpr SCORE_NOTE TRUMPET[] = {{0, 0.5, 67}, {0.5, 0.5, 72}, {1.0, 0.5, 76}, {1.5, 5, 79}};
    Add_Brass_Phrase(wave, 0, BEAT, TRUMPET, 1.0, 0.7);
    Add_Cymbal(wave, 1.5 * BEAT, 0.25, 1.0, 51);
    Add_Reverb(wave, 0.2, 1.2);
    return wave;
}

// Conference title: two trumpets in harmony, with timpani under the long notes.
WAVE Celebration_2() {
    WAVE wave(2.6);
    constexpr double BEAT = 0.13;
    constexpr SCORE_NOTE LEAD[] = {{0, 0.5, 72},   {0.5, 0.5, 72}, {1.0, 0.5, 72}, {1.5, 1.5, 76},
                                   {3.0, 0.5, 79}, {3.5, 0.5, 79}, {4.0, 0.5, 79}, {4.5, 8, 84}};
    constexpr SCORE_NOTE HARMONY[] = {{0, 0.5, 67},   {0.5, 0.5, 67}, {1.0, 0.5, 67}, {1.5, 1.5, 72},
                                      {3.0, 0.5, 76}, {3.5, 0.5, 76}, {4.0, 0.5, 76}, {4.5, 8, 79}};
    Add_Brass_Phrase(wave, 0, BEAT, LEAD, 1.0, 0.75);
    Add_Brass_Phrase(wave, 0, BEAT, HARMONY, 0.7, 0.6);
    Add_Brass(wave, {4.5 * BEAT, 8 * BEAT, 76, 0.5, 0.5});
    Add_Timpani(wave, 1.5 * BEAT, 43, 0.8, 52);
    Add_Timpani(wave, 4.5 * BEAT, 48, 1.0, 53);
    Add_Cymbal(wave, 4.5 * BEAT, 0.35, 1.4, 54);
    Add_Reverb(wave, 0.22, 1.4);
    return wave;
}

// League title: a snare roll, then the brass climbs the chord three times,
// a step higher each time, to a full chord with timpani and a crash.
WAVE Celebration_3() {
    WAVE wave(4.0);
    constexpr double ROLL = 0.7;
    constexpr double BEAT = 0.13;
    Add_Snare_Roll(wave, 0, ROLL, 0.1, 0.6, 61);
    struct STEP {
        int root; // the key of the step, as a MIDI note in the fourth octave
        double beat;
        double hold;
    };
    constexpr STEP STEPS[] = {{60, 0, 2}, {62, 3.5, 2}, {64, 7, 10}};
    for (const STEP& step : STEPS) {
        const int r = step.root;
        // Trumpets: fifth below, root, third, fifth; the last note held.
        const SCORE_NOTE climb[] = {{step.beat, 0.5, r + 7},
                                    {step.beat + 0.5, 0.5, r + 12},
                                    {step.beat + 1.0, 0.5, r + 16},
                                    {step.beat + 1.5, step.hold, r + 19}};
        Add_Brass_Phrase(wave, ROLL, BEAT, climb, 1.0, 0.8);
        // Horns and the trombone hold the chord under the top note.
        const double held = step.beat + 1.5;
        const SCORE_NOTE chord[] = {{held, step.hold, r},
                                    {held, step.hold, r + 4},
                                    {held, step.hold, r + 7},
                                    {held, step.hold, r - 12}};
        Add_Brass_Phrase(wave, ROLL, BEAT, chord, 0.45, 0.45);
        Add_Timpani(wave, ROLL + held * BEAT, r - 12, 0.9, 62u + static_cast<uint64_t>(r));
    }
    // The final chord grows: trumpets on the third and fifth above, a crash.
    constexpr double FINAL = 8.5;
    const SCORE_NOTE top[] = {{FINAL, 10, 76}, {FINAL, 10, 80}};
    Add_Brass_Phrase(wave, ROLL, BEAT, top, 0.6, 0.7);
    Add_Cymbal(wave, ROLL + FINAL * BEAT, 0.5, 2.0, 63);
    Add_Timpani(wave, ROLL + (FINAL + 4) * BEAT, 40, 0.7, 64);
    Add_Reverb(wave, 0.25, 1.6);
    return wave;
}

struct SOUND_MAKER {
    std::string_view name;
    WAVE (*make)();
    double peak;
};

// In the order of SOUND_NAMES.
constexpr SOUND_MAKER SOUNDS[] = {
    {SOUND_NAMES[0], Button_Sound, CLICK_PEAK},  {SOUND_NAMES[1], Switch_Sound, CLICK_PEAK},
    {SOUND_NAMES[2], Pour_Sound, EFFECT_PEAK},   {SOUND_NAMES[3], Cash_Sound, EFFECT_PEAK},
    {SOUND_NAMES[4], Celebration_1, MUSIC_PEAK}, {SOUND_NAMES[5], Celebration_2, MUSIC_PEAK},
    {SOUND_NAMES[6], Celebration_3, MUSIC_PEAK},
};
static_assert(std::size(SOUNDS) == SOUND_NAMES.size());

} // namespace

void Make_Sounds(ART_OUTPUT& out) {
    for (const SOUND_MAKER& sound : SOUNDS) {
        Add_File(out, "sound/" + std::string(sound.name),
                 [sound] { return Wave_File(To_Pcm(sound.make(), sound.peak), SOUND_RATE); });
    }
}
