#include "platform/net/LinkOpener.h"

#include "platform/core/Log.h"
#include "platform/net/Url.h"

namespace fw {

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
