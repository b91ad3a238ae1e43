#include "platform/audio/SilentAudioDevice.h"

namespace fw {

int SilentAudioDevice::Play(const AudioClip&, float, bool) {
    int voice = nextVoice_++;
    if (nextVoice_ <= 0) nextVoice_ = 1;  // wrapped after two billion sounds
    return voice;
}

}  // namespace fw
