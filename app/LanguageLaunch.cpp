// Start-up of the texts: the string tables under <assets>/strings are read before the scene,
// then the player's reading settings are put into effect (language, text size, contrast).
// "--lang CODE" shows one language for this run without storing it (screenshots, tests).
#include <filesystem>

#include "platform/app/App.h"
#include "core/ReadingSettings.h"
#include "platform/resources/Resources.h"
#include "platform/text/Strings.h"

namespace fw {
namespace {

void LoadTexts(App& app) {
    Strings::Load((std::filesystem::path(Resources::AssetRoot()) / "strings").string());
    game::ReadingSettings::Apply(app.options().Extra("--lang"));
}

struct Registrar {
    Registrar() {
        App::RegisterOption({"--lang", true,
                             "show the texts in language CODE for this run (en, es, pt-BR, fr, de, "
                             "it, ru, tr); default: the stored choice, else the system's"});
        App::AddStartupHook(App::Stage::BeforeScene, LoadTexts);
    }
} g_registrar;

}  // namespace
}  // namespace fw
