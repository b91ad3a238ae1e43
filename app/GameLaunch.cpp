// Command-line options and start-up steps that reach into the game: the local ad network's
// options ("--ads-fill 0", "--ads-reward-seconds 2"...), the platform stand-ins, and
// "--level N", which opens level N as a press on its grid cell would, and the canvas match
// rule applied again when the window changes shape.
#include <cstdlib>

#include "platform/app/App.h"
#include "screens/GameController.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdNetworkSettings.h"
#include "platform/services/ServiceHost.h"
#include "screens/ItemLevel.h"
#include "screens/SelectLevel.h"
#include "screens/UIController.h"
#include "core/SectionSettings.h"

namespace fw {
namespace {

void InstallServices(App& app) {
    for (auto& [name, value] : app.options().extra)
        if (name.rfind("--ads-", 0) == 0) ApplyAdOption(name.substr(2), value);
    ServiceHost::Install(app.engine(), app.options().headless);
}

void OpenLevelFromCommandLine(App& app) {
    if (!app.options().HasExtra("--level")) return;
    int n = std::atoi(app.options().Extra("--level").c_str());
    if (n < 1 || n > game::SectionSettings::TotalLevel) {
        Log::Warning("--level takes a level number from 1 to 300");
        return;
    }
    auto* ui = game::UIController::instance.get();
    game::SelectLevel* grid = ui ? ui->selectLevel.get() : nullptr;
    if (!grid) return;
    grid->Init();
    for (auto& cell : grid->listItemLevel)
        if (cell && cell->ID == n) {
            cell->PlayLevel(true);
            return;
        }
}

// A window that changed shape gets the canvas match rule again (fit width or height).
void MatchScalersToWindow(App&) {
    if (auto* gc = game::GameController::instance.get()) gc->MatchScalers(gc->CurrentScreenAspect());
}

// The templates the game opens by name: --check-assets reports any that is missing.
std::vector<std::string> GameTemplates() {
    std::vector<std::string> names = {"GamePlay", game::GameController::StandInPath};
    for (int n = 1; n <= game::SectionSettings::TotalLevel; ++n)
        names.push_back(game::GameController::LevelPath + std::to_string(n));
    return names;
}

struct Registrar {
    Registrar() {
        App::RegisterOption({"--ads-*", true,
                             "the local ad network (banner, interstitials 3 s, rewarded videos 5 s): "
                             "--ads-fill F, --ads-reward-seconds S, --ads-interstitial-seconds S, "
                             "--ads-load-delay S, --ads-fail-reward 0|1, --ads-reward grant|deny, "
                             "--ads-config FILE; the same keys without \"ads-\" in ads.json in the "
                             "data folder", "VALUE"});
        App::RegisterOption({"--level", true, "open level N at once, as its grid cell would", "N"});
        App::AddStartupHook(App::Stage::BeforeScene, InstallServices);
        App::AddStartupHook(App::Stage::AfterScene, OpenLevelFromCommandLine);
        App::AddStartupHook(App::Stage::Resized, MatchScalersToWindow);
        Resources::AddRequiredTemplates(GameTemplates);
    }
} g_registrar;

}  // namespace
}  // namespace fw
