// fumewick_fuzz_replay TARGET FILE|FOLDER...: runs a fuzz target once on every file given
// (folders: every file in them, sorted), as a test of the kept corpus and crash inputs in
// every build. Exit 0 when all ran; a crash ends the process as it would the game.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const fwfuzz::Target* target = argc > 1 ? fwfuzz::Find(argv[1]) : nullptr;
    if (!target) {
        std::fprintf(stderr, "usage: %s TARGET FILE|FOLDER...; targets:", argv[0]);
        for (const auto& t : fwfuzz::Targets()) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<fs::path> files;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        if (!fs::exists(argv[i], ec)) continue;  // a target without kept crash inputs yet
        if (fs::is_directory(argv[i], ec)) {
            for (const auto& e : fs::directory_iterator(argv[i], ec))
                if (e.is_regular_file()) files.push_back(e.path());
        } else {
            files.emplace_back(argv[i]);
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string bytes = ss.str();
        target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%s: %zu inputs ran\n", target->name, files.size());
    return 0;
}
