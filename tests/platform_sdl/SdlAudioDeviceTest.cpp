// The SDL2_mixer sound device, on SDL's dummy audio driver (no sound card needed).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/sdl/SdlAudioDevice.h"

namespace {
// Fills a clip with a 440 Hz sine of seconds x sampleRate samples, so Tone(2) holds 44100 at the
// default rate. The peak of 8000 stays well inside the 16-bit range.
AudioClip Tone(float seconds, int sampleRate = 22050) {
    AudioClip clip;
    clip.name = "tone";
    clip.sampleRate = sampleRate;
    clip.samples.resize(static_cast<size_t>(seconds * sampleRate));
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<int16_t>(8000 * std::sin(6.2831853 * 440 * i / sampleRate));
    return clip;
}

// Opens the mixer for each test and keeps the format it really got, which the size checks compute
// with.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver name while the audio subsystem starts, so it must be set before
        // SDL_InitSubSystem.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
        // The opened device may differ from what was asked for, so its real values are read back
        // for BytesPerSecond.
        Mix_QuerySpec(&frequency, &format, &channels);
        device = std::make_unique<SdlAudioDevice>();
    }
    void TearDown() override {
        // Reverse order of SetUp: the device goes while the mixer it plays through is still open.
        device.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    size_t BytesPerSecond() const {
        // For example 44100 frames x 2 channels x 2 bytes = 176400 bytes for 16-bit stereo.
        return static_cast<size_t>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    }

    int frequency = 0, channels = 0;
    Uint16 format = 0;
    std::unique_ptr<SdlAudioDevice> device;
};
}  // namespace

TEST_F(SdlAudioDeviceTest, PlaysChangesGainAndStops) {
    AudioClip clip = Tone(2);
    int voice = device->Play(clip, 0.5f, 1, false);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(device->IsPlaying(voice));
    int channel = device->ChannelOf(voice);
    ASSERT_GE(channel, 0);
    // A volume of -1 only asks. MIX_MAX_VOLUME is 128, so a gain of 0.5 reads back as 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    device->SetGain(voice, 0.25f);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    device->SetGain(voice, 3);  // the mixer cannot go louder than the clip
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
    // Converted once to the device's format: two seconds of it.
    EXPECT_NEAR(static_cast<double>(device->ConvertedBytes(voice)), 2.0 * BytesPerSecond(),
                BytesPerSecond() * 0.01);
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
}

TEST_F(SdlAudioDeviceTest, PitchResamplesOncePerClipAndPitch) {
    AudioClip clip = Tone(1);
    int normal = device->Play(clip, 1, 1, false);
    int high = device->Play(clip, 1, 2, false);
    ASSERT_GT(normal, 0);
    ASSERT_GT(high, 0);
    EXPECT_NE(device->ChannelOf(normal), device->ChannelOf(high));
    double ratio = static_cast<double>(device->ConvertedBytes(high)) / device->ConvertedBytes(normal);
    // Pitch 2 plays the clip in half the time, so its converted sound has half the bytes.
    EXPECT_NEAR(ratio, 0.5, 0.01);
    size_t cached = device->cachedSoundCount();
    EXPECT_GT(device->Play(clip, 1, 2, false), 0);
    // The same clip at the same pitch again must reuse the converted sound, so the count stays.
    EXPECT_EQ(device->cachedSoundCount(), cached);
}

TEST_F(SdlAudioDeviceTest, AnEndedVoiceNeverTouchesTheSoundThatTookItsChannel) {
    AudioClip clip = Tone(1);
    int first = device->Play(clip, 1, 1, false);
    device->Stop(first);
    // The stopped voice's channel is free to be taken again. Looping keeps this voice from ending
    // during the checks.
    int second = device->Play(clip, 0.5f, 1, true);
    ASSERT_GT(second, 0);
    ASSERT_NE(first, second);
    // A stale voice number must do nothing, even if its old channel now plays another sound.
    device->Stop(first);
    device->SetGain(first, 0);
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_TRUE(device->IsPlaying(second));
    EXPECT_EQ(Mix_Volume(device->ChannelOf(second), -1), MIX_MAX_VOLUME / 2);
}

TEST_F(SdlAudioDeviceTest, ShortSoundsEndOnTheirOwn) {
    // The clip is a temporary that is gone once Play returns, so the voice has to sound without
    // it.
    int voice = device->Play(Tone(0.05f), 1, 1, false);
    ASSERT_GT(voice, 0);
    // The dummy driver mixes in real time; the clip is long over before the deadline.
    for (int waited = 0; waited < 5000 && device->IsPlaying(voice); waited += 10) SDL_Delay(10);
    EXPECT_FALSE(device->IsPlaying(voice));
}

TEST_F(SdlAudioDeviceTest, RefusesWhatCannotPlay) {
    AudioClip empty;
    AudioClip noRate = Tone(0.1f);
    noRate.sampleRate = 0;
    EXPECT_EQ(device->Play(empty, 1, 1, false), -1);
    EXPECT_EQ(device->Play(noRate, 1, 1, false), -1);
    // A pitch of zero or NaN gives no usable length to resample to, so Play answers -1 as for a
    // clip without samples or rate.
    EXPECT_EQ(device->Play(Tone(0.1f), 1, 0, false), -1);
    EXPECT_EQ(device->Play(Tone(0.1f), 1, std::nanf(""), false), -1);
    EXPECT_FALSE(device->IsPlaying(12345));
    device->Stop(12345);  // unknown voices are ignored
}

TEST_F(SdlAudioDeviceTest, MoreSoundsThanChannelsGetMoreChannels) {
    AudioClip clip = Tone(1);
    std::vector<int> voices;
    // Looped, so the early voices still play when the last is started. SDL_mixer opens with 8
    // channels, far fewer than 40.
    for (int i = 0; i < 40; ++i) voices.push_back(device->Play(clip, 1, 1, true));
    for (int voice : voices) EXPECT_TRUE(device->IsPlaying(voice));
    EXPECT_GE(Mix_AllocateChannels(-1), 40);
}
