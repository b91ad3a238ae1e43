/*
 * Chooses the sound back-end and holds the one shared by the whole process. Install stops and
 * destroys the previous device, then raises the generation number, by which AudioPlayer tells that
 * its older voices are gone. Shared always has the built-in fallback to return.
 */
#include "platform/audio/AudioDevice.h"

#include <string>

#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Log.h"

namespace fw {

namespace {

struct SharedDevice {
    std::unique_ptr<AudioDevice> installed;
    SilentAudioDevice fallback;
    // Starts above 0 because AudioPlayer uses generation 0 for voices on an explicit device.
    uint64_t generation = 1;
};

SharedDevice& Slot() {
    static SharedDevice slot;
    return slot;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Create(bool headless) {
    if (headless) return std::make_unique<SilentAudioDevice>();
    std::string error;
    if (auto mixer = MixerAudioDevice::Open(error)) return mixer;
    Log::Warning("Audio device unavailable (" + error + "), sound is silent");
    return std::make_unique<SilentAudioDevice>();
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    SharedDevice& slot = Slot();
    if (slot.installed) slot.installed->StopAll();
    slot.installed = std::move(device);
    ++slot.generation;
}

AudioDevice& AudioDevice::Shared() {
    SharedDevice& slot = Slot();
    return slot.installed ? *slot.installed : static_cast<AudioDevice&>(slot.fallback);
}

uint64_t AudioDevice::SharedGeneration() { return Slot().generation; }

}  // namespace fw
