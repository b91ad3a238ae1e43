// Headless run modes that play levels: "--autoplay A-B" plays the level walkthroughs of a
// range in a row; "--mash A-B" plays random sessions on each level of a range.
#include <fstream>
#include <iterator>

#include "platform/app/App.h"
#include "app/Autoplay.h"
#include "app/Mash.h"

namespace fw {
namespace {

// Turns the command line into MashOptions and hands over to RunMash, whose result becomes the exit
// code. A malformed option returns 2 here, before any level is opened.
int Mash(App& app, const std::string& range) {
    game::MashOptions m;
    m.seed = app.options().seed;
    // Each pair points straight at a field of m, so an accepted count is stored by the parser
    // itself and an option that was not given leaves the field at its default.
    for (const auto& [option, count] : {std::pair{"--runs", &m.runs}, std::pair{"--actions", &m.actions}})
        if (app.options().HasExtra(option) && !game::ParseMashCount(app.options().Extra(option), *count)) {
            std::fprintf(stdout, "mash: %s takes a count from 1 to 10000\n", option);
            return 2;
        }
    if (app.options().HasExtra("--max-wins")) {
        const std::string v = app.options().Extra("--max-wins");
        int limit = 0;
        // "0" is let through by hand because ParseMashCount refuses anything below 1; limit then
        // keeps its initial 0, meaning that a single win is already too many.
        if (v != "0" && !game::ParseMashCount(v, limit)) {
            std::fprintf(stdout, "mash: --max-wins takes a count from 0 to 10000\n");
            return 2;
        }
        m.maxWins = limit;
    }
    if (app.options().HasExtra("--allow")) {
        const std::string path = app.options().Extra("--allow");
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        // A file that fails to open has its fail bit set but not its end bit, so both tests are
        // false. An empty file still reads as good and goes on to the parser.
        if (!in.good() && !in.eof()) error = "cannot be read";
        else if (text.size() > 64 * 1024) error = "is larger than 64 KiB";
        // The parser runs only while error is empty, so a read or size message is never replaced
        // by a parse message.
        if (!error.empty() || !game::ParseMashAllowance(text, m.allowed, error)) {
            std::fprintf(stdout, "mash: allowance file %s: %s\n", path.c_str(), error.c_str());
            return 2;
        }
    }
    return game::RunMash(range, m, app);
}

// Registration happens in the constructor of the static g_registrar. Only --autoplay and --mash
// become modes; the other options do nothing alone and are read by Mash.
struct Registrar {
    Registrar() {
        App::RegisterOption({"--autoplay", true,
                             "play the walkthroughs of levels A-B in a row (headless), e.g. 1-300; "
                             "one line per level and a summary", "A-B"});
        App::RegisterMode("--autoplay", [](App& app, const std::string& range) {
            return game::RunAutoplay(range, app);
        });
        App::RegisterOption({"--mash", true,
                             "headless: random sessions of up to K random actions (taps, short and "
                             "long drags, swipes, pinches on the card and on the level's interactive "
                             "nodes) on each level of A-B; one line per level with its wins and each "
                             "winning action, then a summary; --seed picks the actions", "A-B"});
        App::RegisterOption({"--runs", true, "--mash: sessions per level (default 10)", "N"});
        App::RegisterOption({"--actions", true, "--mash: actions per session (default 25)", "K"});
        App::RegisterOption({"--max-wins", true,
                             "--mash: fail when a level is won in more than M sessions", "M"});
        App::RegisterOption({"--allow", true,
                             "--mash --max-wins: file of levels allowed to fail, \"N reason\" a line",
                             "FILE"});
        App::RegisterMode("--mash", Mash);
    }
} g_registrar;

}  // namespace
}  // namespace fw
