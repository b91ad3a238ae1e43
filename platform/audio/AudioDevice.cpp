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

std::unique_ptr<AudioDevice> AudioDevice::Create(bool headless) {
    if (headless) return std::make_unique<SilentAudioDevice>();
    switch (FindOutput()) {
        case Output::None:
            Log::Info("No sound card or sound server found: the game plays silently");
            return std::make_unique<SilentAudioDevice>();
        case Output::Alsa:
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
            break;
        case Output::SdlChooses:
            break;
    }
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
