// Entry point of the browser build. The page (web/shell.html, web/pre.js) passes a few of
// the game's options from its address. A play run hands its frames to the browser: one
// frame per animation frame, on real time, drawn on the page's canvas. A script run plays
// the walkthrough on the simulated clock exactly as the desktop's headless run does, one
// statement per animation frame with the frame shown on the canvas between them, and
// prints the verdict on the console ("script passed" or the failing line).
//
// With --web-figures the page reports the time of each play frame (update and drawing,
// measured with the page's clock) on the console every 120 frames.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ReadingSettings.h"
#include "platform/app/App.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Harness.h"
#include "platform/app/Script.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/AppPause.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/web/BrowserPage.h"
#include "screens/GameController.h"
#include "screens/UIController.h"

namespace fw {
namespace {

const bool kRegistered = [] {
    App::RegisterOption({"--web-figures", false, "browser: report frame times on the console"});
    return true;
}();

// Frame time figures over a window of frames.
struct FrameFigures {
    std::vector<double> ms;
    void Add(double v) {
        ms.push_back(v);
        if (ms.size() < 120) return;
        std::sort(ms.begin(), ms.end());
        const double median = ms[ms.size() / 2], p95 = ms[ms.size() * 95 / 100], worst = ms.back();
        std::printf("fumewick figures: frame ms median %.2f p95 %.2f max %.2f over %zu frames\n",
                    median, p95, worst, ms.size());
        ms.clear();
    }
};

// A play run in the page.
struct PlayRun;
App* PlayApp();

struct PlayRun {
    std::unique_ptr<App> app;
    long frames = 0;
    bool figures = false;
    FrameFigures frameFigures;
};

PlayRun& ThePlayRun() {
    static PlayRun run;  // lives as long as the page: the browser's loop keeps calling into it
    return run;
}

App* PlayApp() { return ThePlayRun().app.get(); }

void PlayFrame(void* arg) {
    auto& run = *static_cast<PlayRun*>(arg);
    // A page has no quit: closing the tab ends it. Frames are run only when the picture
    // changes (or input came), as in the desktop's window; the page idles otherwise.
    const bool input = run.app->PumpWindowEvents();
    ClipLibrary::MakeQueued();  // one sound made ahead at each animation frame
    const double start = web::PageNow();
    if (!run.app->RunDueFrame(input)) return;
    if (run.figures) run.frameFigures.Add(web::PageNow() - start);
    if (++run.frames == 1) web::FirstFrameShown();
}

// A script run draws with the software renderer, as headless runs do; the page shows it.
void ShowSoftwareFrame(App& app) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    app.Draw();
    if (app.renderer().ReadScreenRGB24(rgb, w, h)) web::PresentRGB24(rgb, w, h);
}

// A script run in the page: one statement per animation frame.
struct ScriptRun {
    std::unique_ptr<App> app;
    std::unique_ptr<Harness> harness;
    Script script;
    size_t next = 0;
};

void ScriptStep(void* arg) {
    auto& run = *static_cast<ScriptRun*>(arg);
    if (run.next == 0) web::FirstFrameShown();
    const bool more = run.harness->Step(run.script, run.next);
    ShowSoftwareFrame(*run.app);
    if (more) return;
    emscripten_cancel_main_loop();
    const int code = run.harness->FailureMessage().empty() ? 0 : 1;
    run.app->Shutdown();
    web::ReportExit(code);
}

int StartScript(const AppOptions& options) {
    static ScriptRun run;
    std::string error;
    if (!Script::Load(options.script, run.script, error)) {
        std::printf("%s\n", error.c_str());
        web::ReportExit(1);
        return 1;
    }
    run.app = std::make_unique<App>();
    if (!run.app->Start(options, error)) {
        std::fprintf(stderr, "fumewick: %s\n", error.c_str());
        web::ReportExit(1);
        return 1;
    }
    run.harness = std::make_unique<Harness>(*run.app);
    emscripten_set_main_loop_arg(ScriptStep, &run, 0, 1);
    return 0;
}

// The tab hidden pauses the game at once: the browser stops animation frames for a hidden
// tab, so waiting for the next frame to hear of it would leave the music playing.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    AppPause::Set(PauseReason::TabHidden, e->hidden != 0);
    return EM_FALSE;
}

}  // namespace

// What a page driver (the browser tests) may ask of a play run, as JSON: where a node is
// (its label's text, whether a button on it can be pressed), which level is on and whether
// the game is paused. Read-only.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fw_web_query(const char* what, const char* name) {
    static std::string out;
    App* app = PlayApp();
    out = "{}";
    if (!app || !what) return out.c_str();
    const std::string w = what;
    if (w == "node") {
        // The node's centre in CSS pixels of the page, and CSS pixels per canvas unit.
        Harness h(*app);
        std::string error;
        Node* n = h.Resolve(name ? name : "", error);
        if (!n) {
            out = nlohmann::json{{"error", error}}.dump();
            return out.c_str();
        }
        int ww = 0, wh = 0;
        SDL_GetWindowSize(app->renderer().Window(), &ww, &wh);
        const float css = ww > 0 ? static_cast<float>(ww) / app->ScreenWidth() : 1.f;
        const Vec2 px = h.NodeScreenPoint(n);
        const Vec2 unit = h.CanvasDeltaToScreen({1, 1});
        nlohmann::json j{{"x", px.x * css}, {"y", px.y * css}, {"unitX", unit.x * css},
                         {"unitY", -unit.y * css}, {"shown", n->ActiveInHierarchy()}};
        if (auto* label = n->GetComponentInChildren<Label>()) j["text"] = label->text;
        // A button a finger can press now: switched on, and grown from nothing (its scale
        // against its canvas's).
        if (auto* button = n->GetComponent<Button>()) {
            const auto* canvas = n->GetComponentInParent<Canvas>();
            const Vec3 s = n->LossyScale(), c = canvas ? canvas->node()->LossyScale() : Vec3{1, 1, 1};
            j["pressable"] = button->IsInteractable() && s.x > 0.01f * c.x && s.y > 0.01f * c.y;
        }
        out = j.dump();
    } else if (w == "state") {
        auto* gc = game::GameController::instance.get();
        out = nlohmann::json{{"level", gc ? gc->currentLevelID : 0},
                             {"playing", game::UIController::currentState == game::UIController::State::Play},
                             {"paused", AppPause::Paused()}}
                  .dump();
    }
    return out.c_str();
}

namespace {

int StartPlay(const AppOptions& options) {
    PlayRun& run = ThePlayRun();
    run.app = std::make_unique<App>();
    run.figures = options.HasExtra("--web-figures");
    std::string error;
    if (!run.app->Start(options, error)) {
        std::fprintf(stderr, "fumewick: %s\n", error.c_str());
        web::ShowError("The game could not start: " + error);
        return 1;
    }
    // Every file the settings store writes goes on to IndexedDB.
    Prefs::Global().SetAfterWrite([] { web::PersistStorage(); });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    game::ReadingSettings::UseSystemLocale(web::BrowserLanguage());
    emscripten_set_main_loop_arg(PlayFrame, &run, 0, 1);
    return 0;
}

}  // namespace
}  // namespace fw

// Keeps the toolchain's JS helpers that SDL's audio uses (web/library.js).
extern "C" void fw_keep_sdl_helpers();

int main(int argc, char** argv) {
    fw_keep_sdl_helpers();
    std::vector<std::string> args(argv + 1, argv + argc);
    fw::ParsedCommandLine p = fw::ParseCommandLine(args);
    if (!p.ok) {
        std::fprintf(stderr, "fumewick: %s\n", p.error.c_str());
        return 2;
    }
    fw::web::InstallBrowserServices();
    if (!p.options.script.empty()) return fw::StartScript(p.options);
    return fw::StartPlay(p.options);
}
