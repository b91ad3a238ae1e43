// Whole files as byte strings, for tests that make or inspect files.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fwtest {

// The bytes of p ("" when it cannot be read).
inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces p with bytes.
inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace fwtest
