#pragma once
// Audio: clips, two-level mixing (a mixer's exposed decibel parameter scales its sources) and
// sources that play when enabled. The sound itself goes through an AudioDevice, which the SDL
// back end implements with SDL2_mixer and the headless one records.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // mono
    uint64_t id = NextId();
    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0; }

private:
    static uint64_t NextId() {
        static uint64_t next = 1;
        return next++;
    }
};

class AudioMixer {
public:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    // The gain its sources are multiplied by: 10^(dB / 20) of "MyExposedParam" (1 when unset).
    float linearGain() const;

private:
    float GainOfParameters() const;

    std::string name_;
    std::map<std::string, float> parameters_;
    // linearGain is asked by every playing source every frame; it changes only with SetFloat.
    mutable float gain_ = 1;
    mutable bool gainKnown_ = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a clip and gives a voice number, or -1 when it cannot play.
    virtual int Play(const AudioClip& clip, float gain, float pitch, bool loop) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // False for a device that sounds nothing (the headless recorder, a machine without sound):
    // sources then tell it only the name of a clip that is not made yet, and never make it.
    virtual bool PlaysSamples() const { return true; }
};

class Audio {
public:
    static void SetDevice(AudioDevice* device) { device_ = device; }
    static AudioDevice* device() { return device_; }

private:
    static inline AudioDevice* device_ = nullptr;
};

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    // Makes the clip when it is first played, for sounds that cost something to make.
    std::function<std::shared_ptr<const AudioClip>()> clipMaker;
    // The name of the clip clipMaker makes, all that a device that plays no samples is told.
    std::string clipName;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays each time it is enabled
    std::shared_ptr<AudioMixer> outputAudioMixerGroup;

    void Play();
    void Stop();
    bool isPlaying() const;
    float effectiveGain() const;
    bool IsQuiet() const override;
    // A loop asked to play while there was no sound device yet, which starts once there is one
    // (Application::OpenAudio); a one-shot sound of that time is gone by then.
    bool waitsForTheDevice() const { return waitsForTheDevice_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int voice_ = -1;
    float lastGain_ = -1;
    bool waitsForTheDevice_ = false;
    std::shared_ptr<const AudioClip> nameOnly_;  // the stand-in a device without samples is given
};
