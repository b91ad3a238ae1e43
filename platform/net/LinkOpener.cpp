/*
 * Checks a local path or an external link before HandOverLink gets it, logging the outcome; a
 * headless run makes the same checks and returns true without handing anything over.
 */
#include "platform/net/LinkOpener.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/net/Url.h"

namespace fw {

bool OpenLocalFile(const std::string& path, bool headless) {
    std::error_code ec;
    bool plain = !path.empty() && path[0] == '/' && path.size() < 4096;
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) plain = false;
    // With ec, a failed lookup gives false instead of throwing, so a missing file or a directory
    // is refused.
    plain = plain && std::filesystem::is_regular_file(path, ec);
    if (!plain) {
        Log::Warning("Refused to open file: " + Printable(path));
        return false;
    }
    Log::Info("Open file: " + path);
    if (headless) return true;
    return HandOverLink(path);
}

bool OpenExternalLink(const std::string& url, bool headless) {
    if (!IsAllowedExternalLink(url)) {
        Log::Warning("Refused to open link: " + Printable(url));
        return false;
    }
    Log::Info("Open link: " + url);
    if (headless) return true;
    return HandOverLink(url);
}

}  // namespace fw
