#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// Where sound can go, asked of the system before SDL opens anything: SDL tries its drivers one
// after the other, and a driver without a sound card or server prints its own errors on
// stderr (ALSA's "cannot find card", the sound server's "XDG_RUNTIME_DIR is invalid").
enum class Output { SdlChooses, Alsa, None };

Output FindOutput() {
#ifdef __EMSCRIPTEN__
    return Output::SdlChooses;  // the browser's own audio
#endif
    if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen && *chosen) return Output::SdlChooses;
    std::error_code ec;
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return Output::SdlChooses;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run == '/') {
        const std::filesystem::path dir(run);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
            std::filesystem::exists(dir / "pipewire-0", ec))
            return Output::SdlChooses;
    }
    // The kernel's list of sound cards: " 0 [PCH ]: HDA-Intel - ..." or "--- no soundcards ---".
    std::ifstream cards("/proc/asound/cards");
    std::stringstream text;
    text << cards.rdbuf();
    const std::string list = text.str();
    if (cards && list.find('[') != std::string::npos && list.find("no soundcards") == std::string::npos)
        return Output::Alsa;
    return Output::None;
}

}  // namespace

namespace {

std::unique_ptr<AudioDevice> OpenMixer() {
    std::string error;
    if (auto mixer = MixerAudioDevice::Open(error)) return mixer;
    Log::Warning("Audio device unavailable (" + error + "), sound is silent");
    return std::make_unique<SilentAudioDevice>();
}

std::unique_ptr<AudioDevice> NoOutput() {
    Log::Info("No sound card or sound server found: the game plays silently");
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Create(bool headless) {
    if (headless) return std::make_unique<SilentAudioDevice>();
    const Output output = FindOutput();
    if (output == Output::None) return NoOutput();
    if (output == Output::Alsa) SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
    return OpenMixer();
}

// The audio subsystem is started on the calling thread (SDL's start-up is not for several
// threads at once) and held until the worker is done; the device holds its own start. Only
// the sound card's opening runs on the worker.
AudioDevice::Opening::Opening(bool headless) {
    const Output output = headless ? Output::None : FindOutput();
    if (headless || output == Output::None) {
        std::promise<std::unique_ptr<AudioDevice>> ready;
        ready.set_value(headless ? Create(true) : NoOutput());
        device_ = ready.get_future();
        return;
    }
    if (output == Output::Alsa) SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
    heldSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // No threads (the browser): the page's audio opens at once, and quickly.
    std::promise<std::unique_ptr<AudioDevice>> ready;
    ready.set_value(OpenMixer());
    device_ = ready.get_future();
#else
    device_ = std::async(std::launch::async, [] { return OpenMixer(); });
#endif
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
