#pragma once
// The headless back end: a virtual screen, null audio that records what would play, and a
// renderer that keeps the last frame's drawing for tests to read.
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/RenderList.h"

class HeadlessRenderer : public RenderBackend {
public:
    void Render(const RenderList& list) override {
        last = list;
        ++framesRendered;
    }
    RenderList last;
    int framesRendered = 0;
};

class HeadlessAudio : public AudioDevice {
public:
    struct Played {
        std::string clip;
        float gain;
        float pitch;
        bool loop;
    };
    int Play(const AudioClip& clip, float gain, float pitch, bool loop) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    // Names are all it records, so no sound is made for it.
    bool PlaysSamples() const override { return false; }

    std::vector<Played> played;  // every start, in order
    std::map<int, Played> voices;  // what is sounding now

private:
    int nextVoice_ = 1;
};
