// The online services' part of the command line and start-up: "--remote-config URL" (an
// http or https address, or a local file, of the remote configuration's JSON object) and
// "--push-message JSON" (a push message delivered once messaging is set up; may be given
// more than once), then, before the scene opens, the services installed into the engine and
// the headless idle waiter, so a script's `wait` also waits for requests in flight.
#include "platform/app/App.h"
#include "crosspromo/OnlineServices.h"

namespace game {
namespace {

void InstallFromCommandLine(fw::App& app) {
    OnlineOptions o;
    o.remoteConfig = app.options().Extra("--remote-config");
    for (const auto& [name, value] : app.options().extra)
        if (name == "--push-message") o.pushMessages.push_back(value);
    o.dataDir = app.DataDir();
    o.headless = app.options().headless;
    InstallOnlineServices(app.engine(), o);
    fw::App::SetIdleWaiter([](double maxSeconds) { return OnlineServices::WaitIdle(maxSeconds); });
}

struct Registrar {
    Registrar() {
        fw::App::RegisterOption({"--remote-config", true,
                                 "remote configuration: an http(s) URL or a file of a JSON object", "URL"});
        fw::App::RegisterOption({"--push-message", true,
                                 "deliver a push message (JSON), e.g. {\"data\":{\"a\":\"1\"}}", "JSON"});
        fw::App::AddStartupHook(fw::App::Stage::BeforeScene, InstallFromCommandLine);
    }
} g_registrar;

}  // namespace
}  // namespace game
