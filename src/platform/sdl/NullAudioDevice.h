#pragma once
// The sound device of a machine without one: nothing plays, and the game runs on.
#include "engine/Audio.h"

class NullAudioDevice : public AudioDevice {
public:
    int Play(const AudioClip& clip, float gain, float pitch, bool loop) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    bool PlaysSamples() const override { return false; }
};
