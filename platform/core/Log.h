// Diagnostic log of the game: every line goes to stderr and, once a data folder is set,
// to "fumewick.log" in it. Tests and the harness read back the lines written so far.
//
// In the file each line starts with the local time to the millisecond and its channel
// ("2026-01-02 18:09:01.123 [info] Scene GamePlay opened"). The file is rotated when it grows
// past kRotateBytes: fumewick.log.1 becomes fumewick.log.2 (the older .2 is dropped), the log
// becomes fumewick.log.1, and a new log starts, so at most three files are ever kept.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    // Writes one line on the info channel.
    static void Info(const std::string& line);
    // Writes one line on the warning channel.
    static void Warning(const std::string& line);
    // Writes one line on the error channel.
    static void Error(const std::string& line);
    // Size in bytes past which the log file is rotated.
    static constexpr long kRotateBytes = 1L << 20;
    // Opens (appends to) the log file in dir. startLine, when given, is written first as an
    // info line (a run's start mark); the lines written before are copied in after it.
    static void SetFile(const std::string& dir, const std::string& startLine = "");
    // Closes the log file; later lines are kept for the next SetFile again.
    static void CloseFile();
    // Silences stderr output (the file and the in-memory record still get every line).
    static void SetQuiet(bool quiet);
    // Every line written since start or the last Clear(), oldest first.
    static const std::vector<std::string>& Lines();
    // True when a line containing text was written since start or Clear().
    static bool Contains(const std::string& text);
    // Forgets the in-memory record (the file is left as it is).
    static void Clear();
};

// A text that came from outside (a URL, a remote value, a push message) made safe for a log
// line: control bytes become '?', and beyond maxBytes it is cut and ends in "...", so it can
// neither forge nor flood lines.
std::string Printable(std::string_view s, std::size_t maxBytes = 200);

}  // namespace fw
