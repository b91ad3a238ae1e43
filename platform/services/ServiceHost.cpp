/*
 * Keeps one process-wide run-mode flag and reuses or adds the engine's ad network, which is given
 * that mode when it is created.
 */
#include "platform/services/ServiceHost.h"

#include <atomic>

#include "platform/render/Renderer.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/services/LocalAdNetwork.h"

namespace fw {

namespace {
std::atomic<int> g_headless{-1};  // -1: not told; then 0 window, 1 headless
}

void ServiceHost::Install(Engine& engine, bool headless) {
    // Must come first: a network added by the next step is constructed with Headless(), which
    // reads this flag.
    SetHeadless(headless);
    if (!AdMediation::Current()) InstallAdNetwork(engine);
}

bool ServiceHost::Headless() {
    int told = g_headless.load();
    if (told >= 0) return told == 1;
    // Not told by the app: a run without a window renderer is headless.
    SceneRenderer* sr = SceneRenderer::Current();
    // Having no scene renderer also counts as headless, so a call made before one exists answers
    // true.
    return !sr || sr->renderer().IsHeadless();
}

void ServiceHost::SetHeadless(bool headless) { g_headless.store(headless ? 1 : 0); }

void ServiceHost::ResetHeadless() { g_headless.store(-1); }

LocalAdNetwork* ServiceHost::InstallAdNetwork(Engine& engine) {
    if (auto* running = engine.System<LocalAdNetwork>()) {
        AdMediation::SetCurrent(running);
        return running;
    }
    auto* net = engine.AddSystem<LocalAdNetwork>(&engine, CurrentAdSettings(), Headless());
    AdMediation::SetCurrent(net);
    return net;
}

}  // namespace fw
