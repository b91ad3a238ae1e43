/*
 * Builds the path of a font file and proves it readable by opening it, giving back an empty string
 * otherwise.
 */
#include "platform/render/FontFiles.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"

namespace fw {

std::string FindFontFile(const char* file, const char* systemDir, const char* package, bool quiet) {
    const char* env = std::getenv("FUMEWICK_FONT_DIR");
    // An empty variable counts as unset; a set one replaces systemDir, with no second try there.
    std::string dir = env && *env ? std::string(env) : std::string(systemDir);
    std::string p = dir + "/" + file;
    if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
        std::fclose(f);
        return p;
    }
    if (!quiet)
        Log::Error(std::string("Renderer: font ") + p + " not found; install the Debian package " +
                   package + (env && *env ? " or fix FUMEWICK_FONT_DIR" : ""));
    return {};
}

}  // namespace fw
