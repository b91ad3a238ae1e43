// Diagnostic log: stderr (the browser's console in the browser build), an optional
// "fumewick.log" in the data folder and an in-memory record of bare lines. One mutex guards
// all three so lines never interleave.
#include "platform/core/Log.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace fw {

namespace {

// When this many lines are held, WriteLocked drops the older half, 20000 down to 10000, so the
// costly erase at the front of the vector runs once per 10000 lines and not on each one.
constexpr size_t kHistoryLimit = 20000;

using Clock = std::chrono::system_clock;

struct HistoryLine {
    LogLevel level;
    std::string text;
    Clock::time_point when;
};

struct LogState {
    std::mutex mutex;
    bool quiet = false;
    std::FILE* file = nullptr;
    std::string path;                   // of the open file
    long fileBytes = 0;                 // its size, kept up to date by every write
    std::vector<std::string> lines;     // bare text, since Clear()
    // Gains nothing while a file is open: SetFile empties it after copying, and WriteLocked adds
    // to it only when there is no file.
    std::vector<HistoryLine> history;   // everything, for SetFile
};

// A function-local static is built on first use, so lines logged from other static initialisers
// find a ready mutex and record.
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

// fwrite takes the length, so a line with a zero byte inside is written whole. The flush hands
// each line to the system at once, so it is not lost in the stream's buffer if the program
// crashes.
void WriteTo(std::FILE* out, LogLevel level, const std::string& line) {
    std::fputs(Prefix(level), out);
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

// "2026-01-02 18:09:01.123 ", local time.
std::string Stamp(Clock::time_point when) {
    const std::time_t secs = Clock::to_time_t(when);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        when.time_since_epoch()).count() % 1000;
    std::tm tm{};
    localtime_r(&secs, &tm);
    char buf[40];
    // n is the length without the terminator (19 for this format), so the milliseconds below are
    // printed over the terminator and continue the same text.
    const size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    std::snprintf(buf + n, sizeof buf - n, ".%03d ", static_cast<int>(ms));
    return buf;
}

// Caller holds the mutex. Moves the full log aside (.1 -> .2, log -> .1) and starts a new one.
void RotateLocked(LogState& s) {
    // Closed before the renames, so buffered text reaches the old log and no handle follows the
    // file to its new name.
    std::fclose(s.file);
    s.file = nullptr;
    std::error_code ec;
    const std::string one = s.path + ".1", two = s.path + ".2";
    // The oldest goes first: .1 must have moved to .2 before the log takes the name .1, or the
    // rename would replace it. The ec overloads report failures without throwing, so logging
    // cannot throw from here.
    std::filesystem::remove(two, ec);
    if (std::filesystem::exists(one, ec)) std::filesystem::rename(one, two, ec);
    std::filesystem::rename(s.path, one, ec);
    s.file = std::fopen(s.path.c_str(), "a");
    s.fileBytes = 0;
    // Written straight to stderr, because Log::Warning would lock the mutex the caller already
    // holds.
    if (!s.file && !s.quiet) WriteTo(stderr, LogLevel::Warning, "Cannot reopen log file " + s.path);
}

// Caller holds the mutex and has a file open.
void WriteFileLocked(LogState& s, LogLevel level, const std::string& line, Clock::time_point when) {
    // Tested before the write, so the last line may run past the limit: at 1048570 bytes a line of
    // 60 still goes in, and the next call rotates.
    if (s.fileBytes >= Log::kRotateBytes) RotateLocked(s);
    if (!s.file) return;
    const std::string stamp = Stamp(when);
    std::fputs(stamp.c_str(), s.file);
    WriteTo(s.file, level, line);
    // Must match what was written above. An info line of 10 characters adds 24 for the stamp, 7
    // for "[info] ", 10 for the text and 1 for the newline, 42 in all.
    s.fileBytes += static_cast<long>(stamp.size() + std::strlen(Prefix(level)) +
                                     line.size() + 1);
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
    // Read once, so a line that waits in history later reaches the file with the time it was
    // logged.
    const auto now = Clock::now();
    if (!s.quiet) WriteToConsole(level, line);
    if (s.file) WriteFileLocked(s, level, line, now);
    s.lines.push_back(line);
    // Tests the file again instead of using else: a rotation in WriteFileLocked may have failed to
    // reopen it, and the line then goes to history.
    if (!s.file) {  // kept only until a file takes them; a long run without one keeps the tail
        if (s.history.size() >= kHistoryLimit)
            s.history.erase(s.history.begin(), s.history.begin() + kHistoryLimit / 2);
        s.history.push_back({level, line, now});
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

void Log::SetFile(const std::string& dir, const std::string& startLine) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    std::error_code ec;
    // An error here is not checked, since a folder that could not be made shows up as a failed
    // fopen below.
    std::filesystem::create_directories(dir, ec);
    const std::string path = (std::filesystem::path(dir) / "fumewick.log").string();
    s.file = std::fopen(path.c_str(), "a");
    if (!s.file) {
        // The mutex is held, so this calls WriteLocked and not Log::Warning. With no file open the
        // warning also joins history, ready for a later SetFile that succeeds.
        WriteLocked(s, LogLevel::Warning, "Cannot open log file " + path);
        return;
    }
    s.path = path;
    const auto size = std::filesystem::file_size(path, ec);
    // The file is opened for appending, so what earlier runs left in it counts towards the
    // rotation limit.
    s.fileBytes = ec ? 0 : static_cast<long>(size);
    if (!startLine.empty()) {
        if (!s.quiet) WriteTo(stderr, LogLevel::Info, startLine);
        // Stamped with the present time, so the older lines copied after it can carry earlier
        // times.
        WriteFileLocked(s, LogLevel::Info, startLine, Clock::now());
        s.lines.push_back(startLine);
    }
    for (const auto& h : s.history) WriteFileLocked(s, h.level, h.text, h.when);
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
    // An empty text is found in every line, so Contains("") is true as soon as one line is held.
    for (const std::string& line : s.lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // history is left alone, so lines logged before SetFile still reach the file after a Clear().
    s.lines.clear();
}

std::string Printable(std::string_view s, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < s.size() && i < maxBytes; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control bytes.
        // The cast lets UTF-8 text through unchanged, while "a\nb" becomes "a?b".
        const auto u = static_cast<unsigned char>(s[i]);
        out += (u < 0x20 || u == 0x7f) ? '?' : s[i];
    }
    if (s.size() > maxBytes) out += "...";
    return out;
}

}  // namespace fw
