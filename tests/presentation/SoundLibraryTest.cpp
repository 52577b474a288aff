// The synthesised sounds: every effect SoundAndMusic names and both music loops exist, have the
// length their score gives them, are heard, sound like what they name and differ from each other.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/presentation/SoundAndMusic.h"
#include "game/presentation/SoundLibrary.h"
#include "game/presentation/StepSequencer.h"
#include "support/SoundFeatures.h"

using namespace sound_features;

namespace {
// Checks the synthesised clips by measuring them, not by comparing them with stored recordings.
// AllSoundNames joins the names of the SoundAndMusic fields to the music names, and the tests
// fetch clips from SoundLibrary by name, turn the samples into floats and measure loudness,
// audible span, median frequency or a fingerprint. The last test stands apart: it renders a small
// score with StepSequencer, so that note names, step timing and the loop's wrap are checked on a
// sound whose contents are known.
std::vector<std::string> AllSoundNames() {
    std::vector<std::string> names;
    for (const auto& field : SoundAndMusic::AllSoundFields()) names.push_back(field.name);
    for (const auto& music : SoundLibrary::MusicNames()) names.push_back(music);
    return names;
}
}  // namespace

TEST(SoundLibrary, EveryNamedSoundIsMadeAtItsLengthAndIsHeard) {
    std::set<std::string> effects;
    for (const auto& name : SoundLibrary::EffectNames()) effects.insert(name);
    ASSERT_EQ(SoundAndMusic::AllSoundFields().size(), 51u);
    // A field without an effect fails here by name. An effect that no field uses cannot fail here,
    // but it lifts the count below above 51.
    for (const auto& field : SoundAndMusic::AllSoundFields()) EXPECT_TRUE(effects.count(field.name)) << field.name;
    EXPECT_EQ(effects.size(), 51u) << "an effect nobody can play";

    for (const auto& name : AllSoundNames()) {
        auto clip = SoundLibrary::Clip(name);
        ASSERT_TRUE(clip) << name;
        // Compares the clips' pointers, not their samples: a second request must hand back the
        // same object.
        EXPECT_EQ(clip, SoundLibrary::Clip(name)) << name << " is made once";
        float intended = SoundLibrary::IntendedLength(name);
        // Without this floor an intended length of zero would let an empty clip pass the length
        // check below.
        EXPECT_GT(intended, 0.02f) << name;
        EXPECT_NEAR(clip->length(), intended, 0.002f) << name;
        std::vector<float> samples = ToFloats(clip->samples);
        EXPECT_GT(Rms(samples), 0.03) << name << " is too quiet";
        // Heard over most of its length: the envelope does not leave a long silent tail.
        EXPECT_GT(AudibleSpan(samples, clip->sampleRate), intended * 0.6) << name;
        int16_t loudest = 0;
        for (int16_t s : clip->samples) loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(s)));
        EXPECT_LT(loudest, 32767) << name << " clips";
    }
}

TEST(SoundLibrary, EffectsAreShortAndTheMusicLoopsLong) {
    for (const auto& name : SoundLibrary::EffectNames()) EXPECT_LE(SoundLibrary::IntendedLength(name), 1.5f) << name;
    for (const auto& name : SoundLibrary::MusicNames()) EXPECT_GE(SoundLibrary::IntendedLength(name), 12.0f) << name;
}

TEST(SoundLibrary, NoTwoSoundsAreAlike) {
    std::vector<std::string> names = AllSoundNames();
    std::vector<std::vector<double>> prints;
    // Fingerprints are taken once per name because the loops below compare every pair: n clips
    // need n fingerprints but n(n-1)/2 distances.
    for (const auto& name : names) {
        auto clip = SoundLibrary::Clip(name);
        prints.push_back(Fingerprint(ToFloats(clip->samples), clip->sampleRate));
    }
    for (size_t a = 0; a < names.size(); ++a)
        for (size_t b = a + 1; b < names.size(); ++b)
            EXPECT_GT(Distance(prints[a], prints[b]), 0.08) << names[a] << " sounds like " << names[b];
}

// Each effect sounds like what it names: booms are low and long, chimes high, clicks short.
TEST(SoundLibrary, EffectsSoundLikeTheirNames) {
    struct Case {
        const char* name;
        double lowestMedianHz, highestMedianHz;
        float shortest, longest;  // seconds
    };
    // Pitch alone does not part these sounds. Bomb (60 to 700 Hz) and ClubHit (60 to 600 Hz) may
    // share a median, but Bomb must last 0.7 to 1.2 s and ClubHit 0.1 to 0.4 s.
    const Case cases[] = {
        {"Bomb", 60, 700, 0.7f, 1.2f},           {"GoldBombExplosion", 60, 1500, 0.6f, 1.2f},
        {"ClubHit", 60, 600, 0.1f, 0.4f},        {"MonsterDamage", 60, 900, 0.2f, 0.6f},
        {"Coin", 900, 4000, 0.1f, 0.5f},         {"Gem", 1500, 6000, 0.3f, 1.0f},
        {"Sword1", 900, 6000, 0.3f, 0.8f},       {"GlassBreak", 2000, 12000, 0.2f, 0.6f},
        {"MenuClick", 600, 4000, 0.02f, 0.08f},  {"CardPop", 500, 12000, 0.03f, 0.12f},
        {"PowerIsCharged", 900, 3000, 0.3f, 0.8f}, {"BlackMarkSpell", 60, 600, 0.5f, 1.2f},
    };
    for (const auto& c : cases) {
        auto clip = SoundLibrary::Clip(c.name);
        double median = MedianFrequency(ToFloats(clip->samples), clip->sampleRate);
        EXPECT_GE(median, c.lowestMedianHz) << c.name;
        EXPECT_LE(median, c.highestMedianHz) << c.name;
        EXPECT_GE(clip->length(), c.shortest) << c.name;
        EXPECT_LE(clip->length(), c.longest) << c.name;
    }
    // The clang of a blade is not the chime of a coin, nor the thud of a club.
    auto median = [](const char* name) {
        auto clip = SoundLibrary::Clip(name);
        return MedianFrequency(ToFloats(clip->samples), clip->sampleRate);
    };
    EXPECT_LT(median("ClubHit"), median("Sword1"));
    // Potion has no row in the table above, so this comparison is what holds its pitch down.
    EXPECT_LT(median("Potion"), median("Gem"));
}

TEST(StepSequencer, NotesStepsAndTheSeamlessLoop) {
    EXPECT_FLOAT_EQ(StepSequencer::FrequencyOf("A4"), 440.0f);
    // Equal temperament counted from A4: C4 lies 9 semitones lower, 440 * 2^(-9/12) = 261.63, and
    // F#3 lies 15 lower, which gives 185.0.
    EXPECT_NEAR(StepSequencer::FrequencyOf("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(StepSequencer::FrequencyOf("F#3"), 185.0f, 0.01f);
    EXPECT_NEAR(StepSequencer::FrequencyOf("Bb1"), 58.27f, 0.01f);
    // Anything that is not a note gives 0, including the score's own rest and hold marks, a
    // missing octave, a small letter and a second octave digit.
    for (const char* notANote : {"", "-", ".", "H4", "C", "C9", "C#", "c4", "C44"})
        EXPECT_EQ(StepSequencer::FrequencyOf(notANote), 0.0f) << notANote;

    StepSequencer score;
    score.beatsPerMinute = 120;
    score.stepsPerBeat = 2;  // a step is a quarter second
    // The A4 starts at 0 and the dot holds it through the second step, to 0.5 s. The A5 starts on
    // the fourth step, at 0.75 s, and its 0.4 s decay runs past the loop's end at 1 s.
    score.channels = {{{.wave = SfxWave::Sine, .attack = 0.001f, .sustain = 0, .decay = 0.05f, .volume = 1}, "A4 . - -"},
                      {{.wave = SfxWave::Sine, .attack = 0.001f, .sustain = 0, .decay = 0.4f, .volume = 1}, "- - - A5"}};
    EXPECT_EQ(score.StepCount(), 4);
    EXPECT_FLOAT_EQ(score.LoopLength(), 1.0f);
    std::vector<float> loop = ToFloats(score.Render(0.8f, 8000));
    ASSERT_EQ(loop.size(), 8000u);
    // Takes seconds and cuts at 8000 samples a second. The size assertion above keeps the
    // iterators inside the loop.
    auto slice = [&](float from, float to) {
        return std::vector<float>(loop.begin() + static_cast<long>(from * 8000), loop.begin() + static_cast<long>(to * 8000));
    };
    EXPECT_GT(Rms(slice(0.05f, 0.45f)), 0.1) << "a held note sounds for both its steps";
    EXPECT_LT(Rms(slice(0.6f, 0.74f)), 0.01) << "the rest is silent";
    EXPECT_GT(Rms(slice(0.0f, 0.1f)), 0.05) << "the last note's tail wraps round to the start";
    // By 0.76 s the A4 and its 0.05 s decay are over, so the octave above, 880 Hz, must outweigh
    // 440 Hz.
    EXPECT_GT(EnergyAt(slice(0.76f, 0.95f), 8000, 880), 10 * EnergyAt(slice(0.76f, 0.95f), 8000, 440));
}
