#include "platform/sdl/NullAudioDevice.h"

// No voice is ever started, so the sources see a sound that cannot play (-1).
int NullAudioDevice::Play(const AudioClip&, float, float, bool) {
    return -1;
}
void NullAudioDevice::SetGain(int, float) {}
void NullAudioDevice::Stop(int) {}
bool NullAudioDevice::IsPlaying(int) const {
    return false;
}
