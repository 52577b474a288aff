/*
 * Plays clips through SDL_mixer channels and keeps the converted samples for reuse. Play gets a
 * sound from SoundFor, which converts it on first use, takes a channel from FreeChannel and
 * records the new voice against both. Later calls go from voice to channel through ChannelOf, so
 * they reach the mixer only while that voice still owns its channel. The voice and sound vectors
 * are indexed by mixer channel and must grow together.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace {
// Scales a gain to the mixer's range of 0 to 128, so 0.5 gives 64. The negated comparison also
// turns NaN into silence before it can reach the rounding.
int VolumeOf(float gain) {
    // SDL_mixer cannot amplify: louder than the clip is the clip.
    if (!(gain > 0)) return 0;
    if (gain >= 1) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        Log::Write("WARNING! the sound device is not open; nothing will play");
        // Zero marks the device as unusable: Play refuses to start anything, and the destructor
        // leaves the channels alone.
        frequency_ = 0;
    } else {
        frequency_ = frequency;
        format_ = format;
        channels_ = channels;
    }
    int count = Mix_AllocateChannels(32);
    // Voice 0 means the channel has not been used yet; real voices start at 1.
    channelVoice_.assign(count, 0);
    channelSound_.assign(count, nullptr);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Halted first, so no channel is still reading a chunk when it is freed.
    if (frequency_ > 0) Mix_HaltChannel(-1);
    for (auto& [key, sound] : sounds_)
        if (sound->chunk) Mix_FreeChunk(sound->chunk);
}

SdlAudioDevice::Sound* SdlAudioDevice::SoundFor(const AudioClip& clip, float pitch) {
    // Rounding lets nearly equal pitches share one conversion: 1.0001 and 1 both give 1000. The
    // rate below uses the rounded value too, so a clip at 44100 with pitch 1.5 is treated as
    // recorded at 66150.
    int pitchKey = static_cast<int>(std::lround(pitch * 1000));
    Key key{clip.id, clip.samples.size(), clip.sampleRate, pitchKey};
    auto found = sounds_.find(key);
    if (found != sounds_.end()) {
        found->second->lastUse = ++uses_;
        return found->second.get();
    }
    // Playing the samples as if they were recorded faster raises the pitch by that much.
    double sourceRate = static_cast<double>(clip.sampleRate) * pitchKey / 1000.0;
    if (sourceRate < 1 || sourceRate > INT_MAX) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, static_cast<int>(std::lround(sourceRate)), format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        Log::Write("WARNING! sound '" + clip.name + "' cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    size_t inBytes = clip.samples.size() * sizeof(int16_t);
    // The converted copy of a very long or very slowed-down clip could take all the memory.
    constexpr size_t kMaxBytes = size_t{256} << 20;
    // SDL converts in place, so the buffer must hold the input times len_mult, not just the final
    // result. The check below keeps that product within an int.
    size_t mult = static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1);
    double ratio = cvt.len_ratio;  // copied: SDL_AudioCVT is packed, its fields may be misaligned
    double outBytes = static_cast<double>(inBytes) * (ratio > 1 ? ratio : 1);
    if (inBytes > static_cast<size_t>(INT_MAX) / mult || outBytes > static_cast<double>(kMaxBytes)) {
        Log::Write("WARNING! sound '" + clip.name + "' is too long to play");
        return nullptr;
    }
    auto sound = std::make_unique<Sound>();
    sound->bytes.resize(inBytes * mult);
    std::memcpy(sound->bytes.data(), clip.samples.data(), inBytes);
    cvt.buf = sound->bytes.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Write("WARNING! sound '" + clip.name + "' cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    sound->bytes.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : inBytes);
    // Must come before the chunk is made: shrinking may move the bytes, and the chunk keeps a
    // plain pointer to them.
    sound->bytes.shrink_to_fit();
    if (sound->bytes.empty()) return nullptr;
    // The chunk borrows the bytes, which this object keeps.
    sound->chunk = Mix_QuickLoad_RAW(sound->bytes.data(), static_cast<Uint32>(sound->bytes.size()));
    if (!sound->chunk) {
        Log::Write("WARNING! sound '" + clip.name + "' cannot be played: " + Mix_GetError());
        return nullptr;
    }
    sound->lastUse = ++uses_;
    Sound* made = sound.get();
    sounds_.emplace(key, std::move(sound));
    // The new sound is not playing yet, but it cannot be the one freed. At most 256 channels sound
    // at once and the cache holds 512, so an older idle sound exists whenever the limit is passed.
    // Keep kMaxCachedSounds above kMaxChannels, or the pointer returned here could dangle.
    Evict();
    return made;
}

// Frees the least recently used sound that no channel is playing, repeating until the cache is
// back within its limit.
void SdlAudioDevice::Evict() {
    while (sounds_.size() > kMaxCachedSounds) {
        auto oldest = sounds_.end();
        for (auto it = sounds_.begin(); it != sounds_.end(); ++it) {
            Sound* sound = it->second.get();
            bool playing = false;
            for (size_t c = 0; c < channelSound_.size() && !playing; ++c)
                playing = channelSound_[c] == sound && Mix_Playing(static_cast<int>(c));
            if (!playing && (oldest == sounds_.end() || sound->lastUse < oldest->second->lastUse))
                oldest = it;
        }
        if (oldest == sounds_.end()) return;  // everything is sounding; let the cache grow for now
        Sound* sound = oldest->second.get();
        // Channels that finished with this sound still point at it; ConvertedBytes would otherwise
        // read freed memory.
        for (auto& s : channelSound_)
            if (s == sound) s = nullptr;
        Mix_FreeChunk(sound->chunk);
        sounds_.erase(oldest);
    }
}

// Returns the lowest idle channel. When all are busy the count doubles, from 32 to 64 for example,
// and the first new channel, 32, is the old count. Gives -1 at the limit or if the mixer adds
// none.
int SdlAudioDevice::FreeChannel() {
    int count = static_cast<int>(channelVoice_.size());
    for (int c = 0; c < count; ++c)
        if (!Mix_Playing(c)) return c;
    if (count >= kMaxChannels) return -1;
    int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
    if (grown <= count) return -1;
    channelVoice_.resize(grown, 0);
    channelSound_.resize(grown, nullptr);
    return count;
}

int SdlAudioDevice::Play(const AudioClip& clip, float gain, float pitch, bool loop) {
    if (frequency_ <= 0 || clip.samples.empty() || clip.sampleRate <= 0) return -1;
    if (!(pitch > 0)) return -1;  // silence (a pitch of 0) or nonsense
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    Sound* sound = SoundFor(clip, pitch);
    if (!sound) return -1;
    int channel = FreeChannel();
    if (channel < 0) {
        Log::Write("WARNING! too many sounds at once; '" + clip.name + "' was not played");
        return -1;
    }
    // The volume is set before the sound starts, so it never begins too loud.
    Mix_Volume(channel, VolumeOf(gain));
    if (Mix_PlayChannel(channel, sound->chunk, loop ? -1 : 0) < 0) {
        Log::Write("WARNING! sound '" + clip.name + "' cannot be played: " + Mix_GetError());
        return -1;
    }
    int voice = nextVoice_;
    // Wraps to 1, so a voice is never 0 or negative, values that mean no voice.
    nextVoice_ = nextVoice_ == INT_MAX ? 1 : nextVoice_ + 1;
    // Drops the channel's previous voice, which keeps the map to at most one entry per channel.
    voiceChannel_.erase(channelVoice_[channel]);
    channelVoice_[channel] = voice;
    channelSound_[channel] = sound;
    voiceChannel_[voice] = channel;
    return voice;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    auto found = voiceChannel_.find(voice);
    if (found == voiceChannel_.end()) return -1;
    return channelVoice_[found->second] == voice ? found->second : -1;
}

size_t SdlAudioDevice::ConvertedBytes(int voice) const {
    int channel = ChannelOf(voice);
    if (channel < 0 || !channelSound_[channel]) return 0;
    return channelSound_[channel]->bytes.size();
}

void SdlAudioDevice::SetGain(int voice, float gain) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, VolumeOf(gain));
}

void SdlAudioDevice::Stop(int voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    int channel = ChannelOf(voice);
    // A voice keeps its channel after its sound ends, until another sound takes it, so the mixer
    // has to be asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}
