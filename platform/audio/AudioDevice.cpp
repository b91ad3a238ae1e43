#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <string>

#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Log.h"

namespace fw {

namespace {

struct SharedDevice {
    std::unique_ptr<AudioDevice> installed;
    SilentAudioDevice fallback;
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

// The audio subsystem is started on the calling thread (SDL's start-up is not for several
// threads at once) and held until the worker is done; the device holds its own start.
AudioDevice::Opening::Opening(bool headless) {
    if (headless) {
        std::promise<std::unique_ptr<AudioDevice>> ready;
        ready.set_value(Create(true));
        device_ = ready.get_future();
        return;
    }
    heldSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    device_ = std::async(std::launch::async, [] { return Create(false); });
}

AudioDevice::Opening::~Opening() { Take(); }

std::unique_ptr<AudioDevice> AudioDevice::Opening::Take() {
    std::unique_ptr<AudioDevice> device = device_.valid() ? device_.get() : nullptr;
    if (heldSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    heldSubsystem_ = false;
    return device;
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
