/*
 * Starts, stops and adjusts the voices of audio sources on the current device. Play hands the
 * device a clip and a gain and keeps the voice number; Update then passes on gain changes while
 * that voice is held, and puts a source without one to sleep. The gain is the source's volume
 * times its mixer's cached gain.
 */
#include "engine/Audio.h"

#include <cmath>

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    parameters_[parameter] = value;
    gainKnown_ = false;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    value = found->second;
    return true;
}

float AudioMixer::linearGain() const {
    if (!gainKnown_) {
        gain_ = GainOfParameters();
        gainKnown_ = true;
    }
    return gain_;
}

float AudioMixer::GainOfParameters() const {
    float decibels = 0;
    if (!GetFloat("MyExposedParam", decibels)) return 1;
    // At -80 decibels and below the result is exact silence. Above that, -20 gives 0.1, 0 gives 1
    // and 20 gives 10.
    if (decibels <= -80) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioSource::effectiveGain() const {
    float gain = volume < 0 ? 0 : volume;
    if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->linearGain();
    return gain;
}

void AudioSource::Play() {
    // Ends the earlier voice, so a source holds one at most. It also clears the waiting flag, so
    // it must come before that is set below.
    Stop();
    AudioDevice* device = Audio::device();
    // Nothing is made before there is a device to hear it.
    if (!device) {
        waitsForTheDevice_ = loop && (clip || clipMaker);
        return;
    }
    const AudioClip* playing = clip.get();
    if (!playing && clipMaker) {
        // Without samples or a made clip, only the name is passed on; `clip` stays null, so the
        // maker can still run for a later device.
        if (device->PlaysSamples() || clipName.empty()) {
            clip = clipMaker();
            playing = clip.get();
        } else {
            if (!nameOnly_) {
                auto standIn = std::make_shared<AudioClip>();
                standIn->name = clipName;
                nameOnly_ = std::move(standIn);
            }
            playing = nameOnly_.get();
        }
    }
    if (!playing) return;
    lastGain_ = effectiveGain();
    voice_ = device->Play(*playing, lastGain_, pitch, loop);
    // Wakes the source, which Update may have put to sleep while it had no voice.
    if (voice_ >= 0) SetSleeping(false);
}

void AudioSource::Stop() {
    waitsForTheDevice_ = false;
    if (voice_ >= 0)
        if (AudioDevice* device = Audio::device()) device->Stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const {
    AudioDevice* device = Audio::device();
    return voice_ >= 0 && device && device->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Volume and mixer changes reach a sound that is already playing.
// Quiet while the gain it last gave its voice still holds.
bool AudioSource::IsQuiet() const { return voice_ < 0 || !Audio::device() || effectiveGain() == lastGain_; }

void AudioSource::Update() {
    if (voice_ < 0) {
        SetSleeping(true);  // until the next Play
        return;
    }
    float gain = effectiveGain();
    if (gain != lastGain_)
        if (AudioDevice* device = Audio::device()) {
            device->SetGain(voice_, gain);
            // Remembered only once a device has been told, so the change stays pending without
            // one.
            lastGain_ = gain;
        }
}
