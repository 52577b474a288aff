#pragma once
// The sound device on SDL2_mixer, which must be open (Mix_OpenAudio) for this object's whole life.
// A clip (mono 16-bit at its own rate) is converted once to the device's format, per clip and
// pitch (pitch is done by resampling, so it changes the length too); each sound plays on a mixer
// channel of its own. Voice numbers are never reused, so a voice whose sound has ended can be
// stopped or changed without touching a newer sound on the same channel.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Audio.h"

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int Play(const AudioClip& clip, float gain, float pitch, bool loop) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;

    // The mixer channel a voice plays on, or -1 once another sound has taken it.
    int ChannelOf(int voice) const;
    // Bytes of the converted sound a voice plays (tests check the pitch through it).
    size_t ConvertedBytes(int voice) const;
    size_t cachedSoundCount() const { return sounds_.size(); }

    static constexpr float kMinPitch = 1.0f / 16, kMaxPitch = 16;
    static constexpr int kMaxChannels = 256;
    static constexpr size_t kMaxCachedSounds = 512;

private:
    // (clip id, sample count, sample rate, pitch in thousandths): a copied clip keeps its id.
    using Key = std::tuple<uint64_t, size_t, int, int>;
    struct Sound {
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
        uint64_t lastUse = 0;
    };
    Sound* SoundFor(const AudioClip& clip, float pitch);
    int FreeChannel();
    void Evict();

    int frequency_ = 44100;
    Uint16 format_ = AUDIO_S16SYS;
    int channels_ = 2;
    std::map<Key, std::unique_ptr<Sound>> sounds_;
    std::vector<int> channelVoice_;  // the voice each channel last started
    std::vector<Sound*> channelSound_;
    std::unordered_map<int, int> voiceChannel_;
    int nextVoice_ = 1;
    uint64_t uses_ = 0;
};
