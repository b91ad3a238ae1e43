// The browser's hand-over of outside links: a new tab with no handle back to the game
// (noopener, noreferrer), for http and https only. Store links have no meaning in a
// browser and files of the page's storage cannot be shown by it: both are refused with a
// log line.
#include <emscripten.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/net/LinkOpener.h"
#include "platform/net/Url.h"

EM_JS(void, fw_page_open_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

namespace fw {

bool HandOverLink(const std::string& url) {
    if (!url.empty() && url[0] == '/') {
        Log::Warning("The browser cannot show the game's own files: " + Printable(url));
        return false;
    }
    if (!IsHttpUrl(url)) {
        Log::Warning("Links of this kind open only in the phone app: " + Printable(url));
        return false;
    }
    fw_page_open_tab(url.c_str());
    return true;
}

}  // namespace fw
