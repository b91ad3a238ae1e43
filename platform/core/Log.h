// Diagnostic log of the game: every line goes to stderr and, once a data folder is set,
// to "fumewick.log" in it. Tests and the harness read back the lines written so far.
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
    // Opens (appends to) the log file in dir; lines written before are copied into it.
    static void SetFile(const std::string& dir);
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
