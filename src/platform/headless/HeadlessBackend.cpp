#include "platform/headless/HeadlessBackend.h"

#include "engine/Time.h"

int HeadlessAudio::Play(const AudioClip& clip, float gain, float pitch, bool loop) {
    Played record{clip.name, gain, pitch, loop};
    played.push_back(record);
    if (played.size() > 100000) played.erase(played.begin(), played.begin() + 50000);
    int voice = nextVoice_++;
    voices[voice] = record;
    return voice;
}

void HeadlessAudio::SetGain(int voice, float gain) {
    auto found = voices.find(voice);
    if (found != voices.end()) found->second.gain = gain;
}

void HeadlessAudio::Stop(int voice) { voices.erase(voice); }

// A sound counts as playing until stopped; the headless device has no clock of its own.
bool HeadlessAudio::IsPlaying(int voice) const { return voices.count(voice) > 0; }
