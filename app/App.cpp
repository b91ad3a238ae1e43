/*
 * Turns a command line into one complete run: it parses options, builds the engine, renderer and
 * first scene, drives frames and tears everything down. RunApp passes the parsed options to Run,
 * which goes through Start and Init and then takes either the window loop or, headless, a
 * registered mode, a script or a count of frames. Other code joins in through process-wide lists
 * of options, hooks and modes, which must be filled before parsing and Init read them. Window
 * frames and simulated frames advance the same Engine but take their time step from different
 * clocks.
 */
#include "app/App.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/services/DataPaths.h"
#include "platform/services/LaunchOptions.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

// Set by the first App constructed and cleared when that one is destroyed; an App made in between
// does not replace it.
App* g_app = nullptr;

// A function-local static is built on first use, so a waiter can be set from a static initialiser
// in another source file. SetIdleWaiter assigns through the returned reference.
std::function<bool(double)>& IdleWaiter() {
    static std::function<bool(double)> fn;
    return fn;
}

bool ParseUint(const std::string& s, uint32_t& out) {
    // Ten characters are enough for 4294967295 and keep strtoull far from its own overflow.
    // "4294967296" gets past this test and is refused by the range check below.
    if (s.empty() || s.size() > 10) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    if (v > 0xFFFFFFFFull) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

// Lives as long as the process. Shutdown leaves these lists alone, so a second App sees the same
// options, hooks and modes.
struct Registries {
    std::vector<ExtraOption> options;
    std::vector<std::pair<App::Stage, std::function<void(App&)>>> hooks;
    std::vector<std::pair<std::string, std::function<int(App&, const std::string&)>>> modes;
};

// Registrations come from static initialisers, whose order across source files is not defined.
// Building the lists on first use means none can arrive before its vector exists.
Registries& Reg() {
    static Registries r;
    return r;
}

// The first registered match wins where entries overlap. The pointer leads into the registry's
// vector, so use it before another option is registered.
const ExtraOption* FindExtra(const std::string& arg) {
    for (auto& o : Reg().options) {
        if (!o.name.empty() && o.name.back() == '*') {
            // For "--ads-*" the star is dropped and rfind at position 0 tests only the start:
            // "--ads-fill" matches, "--my-ads-fill" does not.
            if (arg.rfind(o.name.substr(0, o.name.size() - 1), 0) == 0) return &o;
        } else if (o.name == arg) {
            return &o;
        }
    }
    return nullptr;
}

// The gallery scenes under assets/gallery/, for messages.
std::string GalleryNames() {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code, a missing folder gives an empty walk instead of an exception, and the
    // result becomes "(none)".
    for (auto& e : fs::directory_iterator(fs::path(Resources::AssetRoot()) / "gallery", ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting keeps the messages the same from run to run.
    std::sort(names.begin(), names.end());
    std::string out;
    for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none)" : out;
}

}  // namespace

// Searches from the back, so the last occurrence of a repeated option wins: "--level 3 --level 5"
// yields "5". A flag that was given yields its stored "", not def.
std::string AppOptions::Extra(const std::string& name, const std::string& def) const {
    for (auto it = extra.rbegin(); it != extra.rend(); ++it)
        if (it->first == name) return it->second;
    return def;
}

// Tells a flag that was given from one that was not; Extra with its default returns "" for both.
bool AppOptions::HasExtra(const std::string& name) const {
    for (auto& e : extra)
        if (e.first == name) return true;
    return false;
}

void App::RegisterOption(const ExtraOption& option) { Reg().options.push_back(option); }
const std::vector<ExtraOption>& App::ExtraOptions() { return Reg().options; }
void App::AddStartupHook(Stage stage, std::function<void(App&)> hook) { Reg().hooks.push_back({stage, std::move(hook)}); }
// The option also needs a RegisterOption entry, or the parser rejects it as unknown before any
// mode is looked up.
void App::RegisterMode(const std::string& option, std::function<int(App&, const std::string&)> mode) {
    Reg().modes.push_back({option, std::move(mode)});
}

// --- command line ------------------------------------------------------------------------

std::string UsageText() {
    return "usage: fumewick [options]\n"
           "  --headless         run without a window on a simulated clock (1/60 s frames)\n"
           "  --script FILE      play a harness script (headless) and exit 0 when it passes\n"
           "  --data-dir DIR     stored settings, cache and log (default " +
           DefaultDataDir() +
           ")\n"
           "  --screenshot FILE  write the frame after the script or start-up as PNG, exit\n"
           "  --check-assets     load every template; exit 2 listing every fault\n"
           "  --seed N           seed of the game's randomness\n"
           "  --fresh            forget the stored settings before starting\n"
           "  --unlock-all       open every level\n"
           "  --scene NAME       template to open (default GamePlay, else Demo)\n"
           "  --gallery NAME     open a behaviours gallery scene (" + GalleryNames() + ")\n"
           "  --frames N         run N frames (headless: after the script), then exit\n"
           "  --help             show this text\n" +
           [] {
               std::string more;
               for (auto& o : Reg().options) {
                   std::string head = "  " + o.name + (o.takesValue ? " V" : "");
                   // Column 21 is where the built-in lines above start their help, so registered
                   // options line up with them.
                   if (head.size() < 21) head.resize(21, ' ');
                   more += head + o.help + "\n";
               }
               return more;
           }();
}

// Reads left to right and stops at the first error. Built-in names are tested before registered
// ones, so a registered option cannot take over a built-in name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine r;
    AppOptions& o = r.options;
    auto fail = [&](const std::string& why) {
        r.ok = false;
        r.error = why;
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i onto it, so the loop does not read the value as an
        // option. A missing or empty value returns false and leaves i where it was.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--check-assets") o.checkAssets = true;
        else if (a == "--fresh") o.fresh = true;
        else if (a == "--unlock-all") o.unlockAll = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--script") {
            if (!value(o.script)) return fail("--script needs a file");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return fail("--data-dir needs a folder");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return fail("--screenshot needs a file");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a template name");
            // Reading scene[0] relies on value() having refused an empty string. A slash further
            // in is allowed, since gallery scenes are named "gallery/" plus a name.
            if (o.scene.find("..") != std::string::npos || o.scene[0] == '/')
                return fail("--scene takes a template name under assets/, not a path");
        } else if (a == "--gallery") {
            // The behaviours gallery: small scenes that show each family working.
            std::string name;
            if (!value(name)) return fail("--gallery needs a scene name: " + GalleryNames());
            if (name.find("..") != std::string::npos || name.find('/') != std::string::npos)
                return fail("--gallery takes a gallery name: " + GalleryNames());
            o.scene = "gallery/" + name;
        } else if (a == "--seed") {
            std::string v;
            if (!value(v) || !ParseUint(v, o.seed))
                return fail("--seed needs a number 0..4294967295");
            o.seedGiven = true;
        } else if (a == "--frames") {
            std::string v;
            uint32_t n = 0;
            // The cap keeps the count within int for the cast below. Zero is accepted but acts
            // like no count, because Run tests for more than 0.
            if (!value(v) || !ParseUint(v, n) || n > 100000000)
                return fail("--frames needs a count");
            o.frames = static_cast<int>(n);
        } else if (const ExtraOption* x = FindExtra(a)) {
            std::string v;
            if (x->takesValue && !value(v)) return fail(a + " needs a value");
            // Stores the argument as typed, not the registered pattern, so a "--ads-fill" matched
            // by "--ads-*" is looked up as "--ads-fill".
            o.extra.push_back({a, v});
        } else {
            return fail("unknown option " + a);
        }
    }
    if (!o.script.empty() && !o.headless) o.headless = true;  // scripts run on the simulated clock
    return r;
}

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require, and the lookup
    // falls through to HOME.
    if (xdg && *xdg && xdg[0] == '/') return (fs::path(xdg) / "fumewick").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "fumewick").string();
    return "fumewick-data";
}

int RunApp(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    ParsedCommandLine p = ParseCommandLine(args);
    // Errors are handled before --help, so "--help --bogus" prints the error to stderr and returns
    // 2 rather than 0.
    if (!p.ok) {
        std::fprintf(stderr, "fumewick: %s\n%s", p.error.c_str(), UsageText().c_str());
        return 2;
    }
    if (p.options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    App app;
    return app.Run(p.options);
}

// --- App ---------------------------------------------------------------------------------

App::App() {
    if (!g_app) g_app = this;
}

App::~App() {
    // Teardown runs while g_app is still set, so code called from it can still reach this App
    // through Current().
    Shutdown();
    if (g_app == this) g_app = nullptr;
}

App* App::Current() { return g_app; }

void App::SetIdleWaiter(std::function<bool(double)> waiter) { IdleWaiter() = std::move(waiter); }

int App::Run(const AppOptions& options) {
    // A script is checked in full before anything starts.
    Script script;
    if (!options.script.empty()) {
        std::string error;
        if (!Script::Load(options.script, script, error)) {
            std::fprintf(stdout, "%s\n", error.c_str());
            return 1;
        }
    }
    if (options.checkAssets) {
        // Init installs the same resolver, but the asset check returns before Init runs and so has
        // to supply its own.
        Resources::SetClipResolver([](const std::string& name) { return ClipLibrary::Get(name); });
        auto faults = Resources::CheckAll();
        for (auto& f : faults) std::fprintf(stdout, "%s\n", f.c_str());
        if (!faults.empty()) {
            std::fprintf(stdout, "%zu fault(s) in the templates under %s\n", faults.size(),
                         Resources::AssetRoot().c_str());
            return 2;
        }
        std::fprintf(stdout, "every template under %s loads cleanly\n",
                     Resources::AssetRoot().c_str());
        return 0;
    }

    std::string error;
    if (!Start(options, error)) {
        std::fprintf(stderr, "fumewick: %s\n", error.c_str());
        return 1;
    }

    if (!options_.headless) {
        // An explicit count wins; otherwise a screenshot run gets 60 frames, about one second, and
        // a plain run gets 0, which RunWindowLoop takes as "until quit".
        int frames = options_.frames > 0 ? options_.frames : (options_.screenshot.empty() ? 0 : 60);
        RunWindowLoop(frames);
        int code = 0;
        // If the user quits before the count is reached, no picture is written and the exit code
        // stays 0.
        if (!options_.screenshot.empty() && !quit_) {
            if (!Screenshot(options_.screenshot, error)) {
                std::fprintf(stderr, "fumewick: %s\n", error.c_str());
                code = 1;
            }
        }
        Shutdown();
        return code;
    }

    int code = 0;
    // The first registered mode whose option was given runs alone: the script, the frame count and
    // the screenshot below are skipped.
    for (auto& [option, mode] : Reg().modes)
        if (options_.HasExtra(option)) {
            code = mode(*this, options_.Extra(option));
            Shutdown();
            return code;
        }
    if (!options_.script.empty()) {
        Harness harness(*this);
        code = harness.Run(script);
    }
    // Extra frames and the screenshot follow only a code of 0, so a failed script keeps its own
    // exit code and writes no picture here.
    if (code == 0 && options_.frames > 0)
        for (int i = 0; i < options_.frames; ++i) StepFrame();
    if (code == 0 && !options_.screenshot.empty()) {
        if (!Screenshot(options_.screenshot, error)) {
            std::fprintf(stderr, "fumewick: %s\n", error.c_str());
            code = 1;
        }
    }
    Shutdown();
    return code;
}

bool App::Init(const AppOptions& options, std::string& error) {
    if (initialised_) Shutdown();
    options_ = options;
    if (options_.headless) {
        // SDL reads these variables when its video and audio subsystems start, so they must be set
        // before the audio device and renderer are created. The final 1 overrides values already
        // in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Each run starts with empty records, so `expect log` and `expect sound` see this run.
    Log::Clear();
    AudioLog::Clear();

    // Data folder: settings, cache, log.
    dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::error_code ec;
    // Creates the data folder and its cache subfolder in one call; folders that already exist are
    // not an error.
    fs::create_directories(fs::path(dataDir_) / "cache", ec);
    if (ec) {
        error = "cannot create the data folder " + dataDir_ + ": " + ec.message();
        return false;
    }
    Log::SetFile(dataDir_);
    DataPaths::SetDataDir(dataDir_);
    const std::string prefsPath = (fs::path(dataDir_) / "prefs.json").string();
    // Has to come before Open, which would otherwise load the old settings. A file that is not
    // there is fine, so the error code is not looked at.
    if (options_.fresh) fs::remove(prefsPath, ec);
    Prefs::Global().Open(prefsPath);

    uint32_t seed = options_.seed;
    // A headless run without --seed keeps the fixed default of 1 and so repeats the same random
    // sequence. A window run draws a fresh seed, and an explicit --seed wins in both cases.
    if (!options_.seedGiven && !options_.headless) seed = std::random_device{}();
    Random::Seed(seed);

    LaunchOptions& lo = LaunchOptions::Current();
    lo.headless = options_.headless;
    lo.unlockAll = options_.unlockAll;
    lo.scripted = !options_.script.empty();
    lo.seed = seed;
    lo.dataDir = dataDir_;
    lo.cacheDir = (fs::path(dataDir_) / "cache").string();

    // Engine and its systems, in frame order.
    engine_ = std::make_unique<Engine>();
    engine_->AddSystem<Input>();
    engine_->AddSystem<EventSystem>();
    engine_->AddSystem<Physics2D>();
    engine_->AddSystem<TweenManager>();
    AudioDevice::Install(AudioDevice::Create(options_.headless));
    Resources::SetClipResolver([](const std::string& name) { return ClipLibrary::Get(name); });

    renderer_ = std::make_unique<Renderer>();
    int w = options_.headless ? kHeadlessWidth : kWindowWidth;
    int h = options_.headless ? kHeadlessHeight : kWindowHeight;
    // Marks the end of the log, so that after a failure the first line added during the renderer's
    // Init can be quoted as the reason.
    const size_t logMark = Log::Lines().size();
    if (!renderer_->Init(w, h, options_.headless, "Fumewick")) {
        // The renderer's own line names what is missing (font, package, display).
        const auto& lines = Log::Lines();
        std::string why = lines.size() > logMark ? lines[logMark] : "see the log";
        error = "the renderer could not start: " + why;
        return false;
    }
    sceneRenderer_ = std::make_unique<SceneRenderer>(*renderer_);
    // The callback captures this and fetches the engine's root on each call, so it must not be
    // called once this App or its engine is gone.
    engine_->System<EventSystem>()->SetRaycaster(
        [this](Vec2 px) { return SceneRenderer::RaycastUI(engine_->Root(), px); });

    cameraNode_ = engine_->CreateNode("Main Camera");
    Camera* cam = cameraNode_->AddComponent<Camera>();
    cam->isMain = true;
    cameraNode_->localPosition = {0, 0, -10};
    // Gives Input and the camera the renderer's actual size before any hook or scene code runs. As
    // initialised_ is still false, the Resized hooks stay silent.
    HandleResize(renderer_->ScreenWidth(), renderer_->ScreenHeight());

    for (auto& [stage, hook] : Reg().hooks)
        if (stage == Stage::BeforeScene) hook(*this);

    std::string scene = options_.scene;
    if (scene.empty()) scene = Resources::Exists("GamePlay") ? "GamePlay" : "Demo";
    lo.scene = scene;
    if (!OpenScene(scene, error)) return false;
    // Set last, so HandleResize does not run Resized hooks until the first scene is open.
    initialised_ = true;
    return true;
}

bool App::Start(const AppOptions& options, std::string& error) {
    if (!Init(options, error)) return false;
    // Window runs also take this first step on the simulated clock, so AfterScene hooks meet the
    // same state in both kinds of run.
    StepFrame();  // the scene's Start steps and first layout
    for (auto& [stage, hook] : Reg().hooks)
        if (stage == Stage::AfterScene) hook(*this);
    return true;
}

// Checks for the template first, so that a wrong name is reported with its path and a template
// that exists but fails to load gets a different message.
bool App::OpenScene(const std::string& name, std::string& error) {
    if (!Resources::Exists(name)) {
        error = "no scene template " + name + " (" + Resources::FilePath(name) + ")";
        return false;
    }
    scene_ = Resources::Instantiate(name, nullptr);
    if (!scene_) {
        error = "the scene template " + name + " did not load (the log lines above say why)";
        return false;
    }
    Log::Info("Scene " + name + " opened");
    return true;
}

void App::Shutdown() {
    // Makes repeated calls harmless: Run shuts down before returning, and the destructor then
    // calls this again.
    if (!engine_ && !renderer_) return;
    if (Input* in = engine_ ? engine_->System<Input>() : nullptr) in->ReleaseAll();
    // Order matters from here on: the scene renderer was built on a reference to the renderer, so
    // it goes first, and the raw node pointers are cleared before the engine whose tree they point
    // into.
    sceneRenderer_.reset();
    scene_ = nullptr;
    cameraNode_ = nullptr;
    engine_.reset();
    Resources::ClearCache();
    if (renderer_) renderer_->Shutdown();
    renderer_.reset();
    AudioDevice::Install(nullptr);
    DataPaths::SetDataDir("");
    Prefs::Global().OpenInMemory();  // the file stays as written; nothing writes to it now
    Log::CloseFile();
    initialised_ = false;
}

// Also gives null once the scene's root has been destroyed during play, so callers should ask
// again rather than keep the pointer.
Node* App::SceneRoot() const { return scene_ && !scene_->IsDestroyed() ? scene_ : nullptr; }

int App::ScreenWidth() const { return renderer_ ? renderer_->ScreenWidth() : kHeadlessWidth; }
int App::ScreenHeight() const { return renderer_ ? renderer_->ScreenHeight() : kHeadlessHeight; }

void App::HandleResize(int w, int h) {
    // Zero or negative sizes are dropped, and the last usable size stays in force.
    if (w < 1 || h < 1) return;
    renderer_->Resize(w, h);
    // Reads the size back, so that Input and the camera follow what the renderer settled on rather
    // than what was asked for.
    w = renderer_->ScreenWidth();
    h = renderer_->ScreenHeight();
    if (Input* in = engine_->System<Input>()) in->SetScreenSize(w, h);
    if (Camera* cam = Camera::Main()) cam->SetPixelSize(w, h);
    std::vector<Canvas*> canvases;
    engine_->Root()->GetComponentsInChildren(canvases, false);
    // Only root canvases are placed here, before the Resized hooks run, so a hook can rely on the
    // new layout.
    for (Canvas* c : canvases)
        if (c->IsRootCanvas()) c->Place();
    if (initialised_)
        for (auto& [stage, hook] : Reg().hooks)
            if (stage == Stage::Resized) hook(*this);
}

// Advances by exactly 1/60 s whatever the real time taken, so 60 calls make one second of game
// time. Nothing is drawn; Screenshot draws when a picture is wanted.
void App::StepFrame() {
    engine_->Frame(kFrameSeconds);
    engine_->EndFrame();
    Time::realtimeSinceStartup = Time::time;  // the simulated clock is the only clock
}

void App::Draw() { sceneRenderer_->RenderFrame(engine_->Root()); }

bool App::Screenshot(const std::string& path, std::string& error) {
    if (!renderer_ || !renderer_->IsReady()) {
        error = "no renderer";
        return false;
    }
    // Draws afresh, because simulated frames leave no image behind. Game time does not advance.
    Draw();
    if (!renderer_->SaveScreenshot(path, &error)) return false;
    Log::Info("Screenshot written to " + path);
    return true;
}

void App::WaitIdle(double maxSeconds) {
    // The waiter's result is dropped, so a caller cannot tell idle from timed out. With no waiter
    // set, this returns at once.
    if (IdleWaiter()) IdleWaiter()(maxSeconds);
}

// Empties the whole queue even after a quit request, so later events still reach Input before
// false is returned.
bool App::PumpWindowEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit_ = true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) quit_ = true;
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            HandleResize(e.window.data1, e.window.data2);
        }
        int ww = 0, wh = 0;
        // SDL gives mouse positions in window units, which can differ from output pixels, so Input
        // receives the window size with each event. It is read after a resize has been handled.
        SDL_GetWindowSize(renderer_->Window(), &ww, &wh);
        if (Input* in = engine_->System<Input>()) in->HandleSdlEvent(e, ww, wh);
    }
    return !quit_;
}

void App::RealTimeFrame(float dt, bool present) {
    Time::realtimeSinceStartup = static_cast<double>(SDL_GetTicks64()) / 1000.0;
    // A stall of 2 s advances the game by only 0.1 s, while realtimeSinceStartup above still shows
    // the full time.
    engine_->Frame(std::clamp(dt, 0.0f, kMaxFrameSeconds));
    Draw();
    if (present) renderer_->Present();  // a frame not shown stays for a read-back
    engine_->EndFrame();
}

bool App::RunWindowLoop(int maxFrames) {
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    // Clears an earlier quit request, so the loop can be entered again on the same App.
    quit_ = false;
    while (!quit_) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        if (!PumpWindowEvents()) break;
        float dt = static_cast<float>(static_cast<double>(frameStart - last) / freq);
        last = frameStart;
        // Almost no time has passed since last was read, so the first frame gets the nominal step
        // instead of a step near zero.
        if (frames == 0) dt = kFrameSeconds;
        // With maxFrames 60 this turns true at frames 59, the sixtieth frame, which is drawn but
        // not presented. With maxFrames 0 it stays false.
        bool last_frame = maxFrames > 0 && frames + 1 >= maxFrames;
        RealTimeFrame(dt, !last_frame);
        ++frames;
        if (last_frame) return true;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / freq;
        // Sleeps for the rest of the frame in whole milliseconds, rounded down: after 4 ms of
        // work, 12.67 becomes 12. A frame that ran over its time is not followed by a sleep.
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    }
    return false;
}

}  // namespace fw
