#include "platform/net/LinkOpener.h"

#include "platform/core/Log.h"
#include "platform/net/Url.h"

namespace fw {

namespace {

// A refused text may be anything; keep the log line short and printable.
std::string Printable(const std::string& s) {
    constexpr std::size_t kMax = 200;
    std::string out;
    for (std::size_t i = 0; i < s.size() && i < kMax; ++i) {
        const auto u = static_cast<unsigned char>(s[i]);
        out += (u < 0x20 || u == 0x7f) ? '?' : s[i];
    }
    if (s.size() > kMax) out += "...";
    return out;
}

}  // namespace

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
