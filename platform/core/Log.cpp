// Diagnostic log: stderr (the browser's console in the browser build), an optional
// "fumewick.log" in the data folder and an in-memory record of bare lines. One mutex guards
// all three so lines never interleave.
#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace fw {

namespace {

constexpr size_t kHistoryLimit = 20000;

struct LogState {
    std::mutex mutex;
    bool quiet = false;
    std::FILE* file = nullptr;
    std::vector<std::string> lines;                           // bare text, since Clear()
    std::vector<std::pair<LogLevel, std::string>> history;    // everything, for SetFile
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Error: return "[error] ";
    }
    return "[info] ";
}

void WriteTo(std::FILE* out, LogLevel level, const std::string& line) {
    std::fputs(Prefix(level), out);
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

// The terminal's stream, or in the browser its console at the line's level.
void WriteToConsole(LogLevel level, const std::string& line) {
#ifdef __EMSCRIPTEN__
    const int flags = EM_LOG_CONSOLE | (level == LogLevel::Error     ? EM_LOG_ERROR
                                        : level == LogLevel::Warning ? EM_LOG_WARN
                                                                     : 0);
    emscripten_log(flags, "%s%s", Prefix(level), line.c_str());
#else
    WriteTo(stderr, level, line);
#endif
}

// Caller holds the mutex.
void WriteLocked(LogState& s, LogLevel level, const std::string& line) {
    if (!s.quiet) WriteToConsole(level, line);
    if (s.file) WriteTo(s.file, level, line);
    s.lines.push_back(line);
    if (!s.file) {  // kept only until a file takes them; a long run without one keeps the tail
        if (s.history.size() >= kHistoryLimit)
            s.history.erase(s.history.begin(), s.history.begin() + kHistoryLimit / 2);
        s.history.emplace_back(level, line);
    }
}

void Write(LogLevel level, const std::string& line) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    WriteLocked(s, level, line);
}

}  // namespace

void Log::Info(const std::string& line) { Write(LogLevel::Info, line); }
void Log::Warning(const std::string& line) { Write(LogLevel::Warning, line); }
void Log::Error(const std::string& line) { Write(LogLevel::Error, line); }

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.history.clear();
}

void Log::SetFile(const std::string& dir) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = (std::filesystem::path(dir) / "fumewick.log").string();
    s.file = std::fopen(path.c_str(), "a");
    if (!s.file) {
        WriteLocked(s, LogLevel::Warning, "Cannot open log file " + path);
        return;
    }
    for (const auto& [level, line] : s.history) WriteTo(s.file, level, line);
    s.history.clear();
}

void Log::SetQuiet(bool quiet) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.quiet = quiet;
}

const std::vector<std::string>& Log::Lines() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.lines;
}

bool Log::Contains(const std::string& text) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const std::string& line : s.lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
}

std::string Printable(std::string_view s, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < s.size() && i < maxBytes; ++i) {
        const auto u = static_cast<unsigned char>(s[i]);
        out += (u < 0x20 || u == 0x7f) ? '?' : s[i];
    }
    if (s.size() > maxBytes) out += "...";
    return out;
}

}  // namespace fw
