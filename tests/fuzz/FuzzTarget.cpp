/*
 * Holds the list of fuzz targets and the process setup they share. Registrations fill the list
 * before main starts, and the entry points then look a target up by name. The targets call the
 * setup and scratch folder helpers when they run.
 */
#include "tests/fuzz/FuzzTarget.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace fwfuzz {

std::vector<Target>& Targets() {
    // Built on the first call, so registrations in other source files can run in whatever order
    // static initialization takes.
    static std::vector<Target> targets;
    return targets;
}

const Target* Find(const std::string& name) {
    for (const Target& t : Targets())
        if (name == t.name) return &t;
    return nullptr;
}

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    fw::Log::SetQuiet(true);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fw::Resources::SetAssetRoot(std::string(FW_SOURCE_DIR) + "/assets");
}

const std::string& ScratchDir() {
    static const std::string dir = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        // The process id keeps parallel runs out of each other's files.
        const auto d = base / ("fumewick-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d, ec);
        return d.string();
    }();
    return dir;
}

}  // namespace fwfuzz
