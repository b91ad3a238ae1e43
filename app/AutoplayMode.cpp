// Headless run modes that play levels: "--autoplay A-B" plays the level walkthroughs of a
// range in a row; "--mash A-B" plays random sessions on each level of a range.
#include "platform/app/App.h"
#include "app/Autoplay.h"
#include "app/Mash.h"

namespace fw {
namespace {

int Mash(App& app, const std::string& range) {
    game::MashOptions m;
    m.seed = app.options().seed;
    for (const auto& [option, count] : {std::pair{"--runs", &m.runs}, std::pair{"--actions", &m.actions}})
        if (app.options().HasExtra(option) && !game::ParseMashCount(app.options().Extra(option), *count)) {
            std::fprintf(stdout, "mash: %s takes a count from 1 to 10000\n", option);
            return 2;
        }
    return game::RunMash(range, m, app);
}

struct Registrar {
    Registrar() {
        App::RegisterOption({"--autoplay", true,
                             "play the walkthroughs of levels A-B in a row (headless), e.g. 1-300"});
        App::RegisterMode("--autoplay", [](App& app, const std::string& range) {
            return game::RunAutoplay(range, app);
        });
        App::RegisterOption({"--mash", true,
                             "play random sessions of taps, drags, swipes and pinches on levels A-B "
                             "(headless) and print each level's wins"});
        App::RegisterOption({"--runs", true, "--mash: sessions per level (default 10)"});
        App::RegisterOption({"--actions", true, "--mash: actions per session (default 25)"});
        App::RegisterMode("--mash", Mash);
    }
} g_registrar;

}  // namespace
}  // namespace fw
