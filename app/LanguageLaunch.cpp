// Start-up of the texts: the string tables under <assets>/strings are read before the scene,
// then the player's reading settings are put into effect (language, text size, contrast).
// "--lang CODE" shows one language for this run without storing it (screenshots, tests).
// "--check-texts" lays out every text of every language at every text size in its label's
// box and lists what does not fit, and any riddle two levels share (exit 2), without starting
// the game.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <filesystem>

#include "core/ReadingSettings.h"
#include "platform/app/App.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/text/Strings.h"
#include "platform/ui/TextCheck.h"

namespace fw {
namespace {

std::string StringsDir() { return (std::filesystem::path(Resources::AssetRoot()) / "strings").string(); }

void LoadTexts(App& app) {
    Strings::Load(StringsDir());
    game::ReadingSettings::Apply(app.options().Extra("--lang"));
}

// Every level has its own riddle: two levels that say the same line (in any language, case
// and spacing aside) read as the same puzzle. One fault per repeated line, naming the levels.
std::vector<std::string> RepeatedRiddles() {
    std::vector<std::string> faults;
    for (const StringTable& t : Strings::Tables()) {
        std::map<std::string, std::vector<int>> levelsOf;
        for (const auto& [id, e] : t.entries) {
            int level = 0;
            char tail[16] = {};
            if (std::sscanf(id.c_str(), "level.%d.%15s", &level, tail) != 2 ||
                std::string(tail) != "riddle")
                continue;
            std::string key;
            for (unsigned char c : e.text)
                if (!std::isspace(c)) key += static_cast<char>(std::tolower(c));
            levelsOf[key].push_back(level);
        }
        for (auto& [key, levels] : levelsOf) {
            if (levels.size() < 2) continue;
            std::sort(levels.begin(), levels.end());
            std::string names;
            for (int n : levels) names += (names.empty() ? "" : ", ") + std::to_string(n);
            const StringEntry* first = t.Find("level." + std::to_string(levels[0]) + ".riddle");
            faults.push_back(t.file + ": levels " + names + " share the riddle \"" +
                             (first ? first->text : key) + "\"");
        }
    }
    return faults;
}

int CheckTexts() {
    Strings::Load(StringsDir());
    Renderer renderer;
    if (!renderer.Init(App::kHeadlessWidth, App::kHeadlessHeight, true, "check")) {
        std::fprintf(stdout, "the renderer could not start (fonts?): see the log\n");
        return 1;
    }
    TextCheckOptions options;
    options.scales.clear();
    for (int i = 0; i < game::ReadingSettings::kTextSizes; ++i)
        options.scales.push_back(
            game::ReadingSettings::Scale(static_cast<game::ReadingSettings::TextSize>(i)));
    // Developer pages and test fixtures, never shown to a player.
    options.skipPrefixes = {"gallery/", "demo/", "Demo", "Levels/Fixture_", "Levels/StandIn"};
    TextCheckResult result = CheckTextsFit(renderer, options);
    std::vector<std::string> faults = result.faults;
    for (auto& f : RepeatedRiddles()) faults.push_back(std::move(f));
    for (const auto& f : faults) std::fprintf(stdout, "%s\n", f.c_str());
    for (const auto& n : result.notes) std::fprintf(stdout, "note: %s\n", n.c_str());
    for (const auto& s : result.shrink)
        std::fprintf(stdout, "%-6s %4d texts shrunk to fit; the smallest at %.0f%% of its size (%s)\n",
                     s.language.c_str(), s.shrunk, s.smallest * 100, s.where.c_str());
    size_t languages = Strings::Tables().size();
    if (!faults.empty()) {
        std::fprintf(stdout, "%zu text fault(s) over %zu languages\n", faults.size(), languages);
        return 2;
    }
    std::fprintf(stdout, "every text of %zu languages fits its box at every text size\n", languages);
    return 0;
}

struct Registrar {
    Registrar() {
        App::RegisterOption({"--lang", true,
                             "show the texts in language CODE for this run (en, es, pt-BR, fr, de, "
                             "it, ru, tr); default: the stored choice, else the system's", "CODE"});
        App::RegisterOption({"--check-texts", false,
                             "lay out every text of every language at every text size in its "
                             "box; exit 2 listing what does not fit"});
        App::AddStartupHook(App::Stage::BeforeScene, LoadTexts);
        App::Mode check;
        check.option = "--check-texts";
        check.beforeSetUp = [](const std::string&) { return CheckTexts(); };
        App::RegisterMode(std::move(check));
    }
} g_registrar;

}  // namespace
}  // namespace fw
