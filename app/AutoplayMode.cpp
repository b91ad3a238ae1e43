// "--autoplay A-B": plays the level walkthroughs of a range in a row (headless).
#include "platform/app/App.h"
#include "app/Autoplay.h"

namespace fw {
namespace {

struct Registrar {
    Registrar() {
        App::RegisterOption({"--autoplay", true,
                             "play the walkthroughs of levels A-B in a row (headless), e.g. 1-300"});
        App::RegisterMode("--autoplay", [](App& app, const std::string& range) {
            return game::RunAutoplay(range, app);
        });
    }
} g_registrar;

}  // namespace
}  // namespace fw
