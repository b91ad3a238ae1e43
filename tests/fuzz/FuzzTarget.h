// Fuzz targets: each is one function of a byte string that must never crash, hang or trip a
// sanitizer, whatever the bytes. FW_FUZZ_TARGET(name) defines one and lists it, so the same
// code runs under libFuzzer (fumewick_fuzz, clang builds with FW_FUZZ) and in the replay tool
// of every build (fumewick_fuzz_replay), which feeds it the kept corpus and the inputs that
// once crashed (tests/fuzz/corpus/<name>, tests/fuzz/regressions/<name>).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fwfuzz {

using TargetFn = void (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;
    TargetFn run;
};

// Every target linked in, in the order they registered.
std::vector<Target>& Targets();
// The target called name, or null.
const Target* Find(const std::string& name);

struct Registration {
    Registration(const char* name, TargetFn fn) { Targets().push_back({name, fn}); }
};

// Quiet logs, no window, the game's asset folder; once per process.
void SetUpOnce();
// A folder of this process for files a target writes (in memory where the system has one).
const std::string& ScratchDir();

}  // namespace fwfuzz

#define FW_FUZZ_TARGET(name)                                                              \
    static void FuzzTarget_##name(const std::uint8_t* data, std::size_t size);           \
    static fwfuzz::Registration fuzzRegistration_##name(#name, &FuzzTarget_##name);       \
    static void FuzzTarget_##name(const std::uint8_t* data, std::size_t size)
