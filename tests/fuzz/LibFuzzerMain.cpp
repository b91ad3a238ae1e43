// The libFuzzer entry of fumewick_fuzz: the target is named by FW_FUZZ_TARGET in the
// environment (tools/fuzz.sh sets it), so one binary serves every target.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzTarget.h"

namespace {
const fwfuzz::Target* g_target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FW_FUZZ_TARGET");
    g_target = name ? fwfuzz::Find(name) : nullptr;
    if (!g_target) {
        std::fprintf(stderr, "fumewick_fuzz: set FW_FUZZ_TARGET to one of:");
        for (const auto& t : fwfuzz::Targets()) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_target->run(data, size);
    return 0;
}
