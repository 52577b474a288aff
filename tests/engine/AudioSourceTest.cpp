// A sound is made only for a device that plays it: the headless recorder and a machine without
// sound are told its name, and a loop asked for before the window opened its device starts
// when the device comes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/EngineFixture.h"
#include "engine/SceneObject.h"

namespace {
// A device that wants samples, recording what it was given.
class SamplingDevice : public HeadlessAudio {
public:
    // This answer makes an AudioSource run its clipMaker; a plain HeadlessAudio gets along with
    // the name.
    bool PlaysSamples() const override { return true; }
    int Play(const AudioClip& clip, float gain, float pitch, bool loop) override {
        samplesGiven += clip.samples.size();
        // Passing the call on keeps the played record working for this device too.
        return HeadlessAudio::Play(clip, gain, pitch, loop);
    }
    size_t samplesGiven = 0;
};

// Holds the count that the clip maker raises through a plain pointer, so it must stay at one
// address and outlive the playing; NewSound therefore returns it in a unique_ptr.
struct Sound {
    SceneObject* object = nullptr;
    AudioSource* source = nullptr;
    int made = 0;
};

std::unique_ptr<Sound> NewSound(const std::string& name, bool loop) {
    auto sound = std::make_unique<Sound>();
    sound->object = NewSceneObject(name);
    // Inactive until the test says so, because a source plays as soon as it is enabled and would
    // start before its name, loop and maker are set.
    sound->object->SetActive(false);
    sound->source = sound->object->AddComponent<AudioSource>();
    sound->source->loop = loop;
    sound->source->clipName = name;
    Sound* counted = sound.get();
    sound->source->clipMaker = [counted, name] {
        ++counted->made;
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        // A hundred samples per clip, so the samples a device receives tell how many plays carried
        // them.
        clip->samples.assign(100, 7);
        return std::shared_ptr<const AudioClip>(std::move(clip));
    };
    return sound;
}
}  // namespace

TEST(AudioSource, ADeviceWithoutSamplesHearsTheNameAndNothingIsMade) {
    EngineFixture engine;
    auto sound = NewSound("Coin", false);
    sound->object->SetActive(true);  // plays on enable
    sound->source->Play();
    EXPECT_EQ(sound->made, 0);
    // One entry from being enabled and one from Play.
    ASSERT_EQ(engine.audio.played.size(), 2u);
    EXPECT_EQ(engine.audio.played[0].clip, "Coin");
    EXPECT_EQ(engine.audio.played[1].clip, "Coin");
    EXPECT_TRUE(sound->source->isPlaying());
    EXPECT_EQ(sound->source->clip, nullptr);
}

TEST(AudioSource, ADeviceThatPlaysSamplesGetsTheClipMadeOnce) {
    EngineFixture engine;
    SamplingDevice device;
    Audio::SetDevice(&device);
    auto sound = NewSound("Bomb", false);
    sound->object->SetActive(true);
    sound->source->Play();
    EXPECT_EQ(sound->made, 1);
    // Two plays of the same 100 samples, although the clip was made once.
    EXPECT_EQ(device.samplesGiven, 200u);
    ASSERT_EQ(device.played.size(), 2u);
    EXPECT_EQ(device.played[1].clip, "Bomb");
    // The local device is destroyed before the engine, so the engine's own is put back while both
    // still exist.
    Audio::SetDevice(&engine.audio);
}

TEST(AudioSource, LoopsAskedForBeforeTheDeviceStartWhenItOpens) {
    EngineFixture engine;
    // Stands for the time before the window has opened a device; it must come before the sounds
    // are enabled.
    Audio::SetDevice(nullptr);
    auto music = NewSound("MenuMusic", true);
    auto click = NewSound("MenuClick", false);
    auto stopped = NewSound("BattleMusic", true);
    auto disabledLater = NewSound("Bees", true);
    music->object->SetActive(true);
    click->object->SetActive(true);
    stopped->object->SetActive(true);
    stopped->source->Stop();
    disabledLater->object->SetActive(true);
    disabledLater->object->SetActive(false);
    EXPECT_TRUE(music->source->waitsForTheDevice());
    // A single sound is dropped instead of waiting, since it would come too late. Stopping a loop
    // or disabling its object also takes it off the wait.
    EXPECT_FALSE(click->source->waitsForTheDevice());
    EXPECT_FALSE(stopped->source->waitsForTheDevice());
    EXPECT_FALSE(disabledLater->source->waitsForTheDevice());
    EXPECT_FALSE(music->source->isPlaying());
    EXPECT_EQ(music->made + click->made, 0);  // nothing is made before there is a device

    SamplingDevice device;
    // Opening the device starts the loops that still wait, without another call to Play.
    engine.app.OpenAudio(&device);
    ASSERT_EQ(device.played.size(), 1u);
    EXPECT_EQ(device.played[0].clip, "MenuMusic");
    EXPECT_TRUE(device.played[0].loop);
    EXPECT_TRUE(music->source->isPlaying());
    EXPECT_FALSE(music->source->waitsForTheDevice());
    EXPECT_EQ(music->made, 1);
    // The dropped sounds are not even made once a device is there.
    EXPECT_EQ(click->made + stopped->made + disabledLater->made, 0);
    Audio::SetDevice(&engine.audio);
}
