#include "platform/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <unistd.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/AppPause.h"
#include "platform/core/Log.h"
#include "platform/core/LoopWake.h"
#include "platform/core/QuitRequest.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/SceneRenderer.h"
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

App* g_app = nullptr;

std::function<bool(double)>& IdleWaiter() {
    static std::function<bool(double)> fn;
    return fn;
}

struct Registries {
    std::vector<std::pair<App::Stage, std::function<void(App&)>>> hooks;
    std::vector<App::Mode> modes;
};

// The event a worker posts to wake the loop (LoopWake).
Uint32 WakeEvent() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

Registries& Reg() {
    static Registries r;
    return r;
}

}  // namespace

// The window's part of the pause signal: minimised, hidden or unfocused, and back. A window
// that gains the focus is on screen again, whatever restore event the window manager skipped.
// The events of one pump are applied together, so a window hidden and shown again before a
// frame (as X11 does while it sets a new window up) raises nothing.
struct WindowAway {
    bool minimised = AppPause::Has(PauseReason::Minimised);
    bool hidden = AppPause::Has(PauseReason::Hidden);
    bool unfocused = AppPause::Has(PauseReason::Unfocused);

    void Apply(Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
            case SDL_WINDOWEVENT_HIDDEN: hidden = true; break;
            case SDL_WINDOWEVENT_SHOWN: hidden = false; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: unfocused = true; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: minimised = hidden = unfocused = false; break;
            default: break;
        }
    }
    void Report() const {
        AppPause::Set(PauseReason::Minimised, minimised);
        AppPause::Set(PauseReason::Hidden, hidden);
        AppPause::Set(PauseReason::Unfocused, unfocused);
    }
};

namespace {

// Where a window can open: a display named in the environment, or a video driver the player
// chose. Without one SDL would start and show nothing.
bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#endif
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

constexpr const char* kDisplayHint =
    "run it under a virtual display (xvfb-run -a fumewick, or xvfb-run -a make play), or use "
    "--headless for scripts and screenshots";

// "=== fumewick 1.0.0 started (process 4242): --headless --data-dir /tmp/x"
std::string StartLine(const AppOptions& o) {
    std::string line = "=== " + VersionText() + " started (process " + std::to_string(::getpid()) + "):";
    if (o.arguments.empty()) line += " no options";
    for (const std::string& a : o.arguments) line += " " + Printable(a, 200);
    return line;
}

}  // namespace

void App::RegisterOption(const ExtraOption& option) { RegisterCommandLineOption(option); }
const std::vector<ExtraOption>& App::ExtraOptions() { return RegisteredCommandLineOptions(); }
void App::AddStartupHook(Stage stage, std::function<void(App&)> hook) { Reg().hooks.push_back({stage, std::move(hook)}); }
void App::RegisterMode(Mode mode) { Reg().modes.push_back(std::move(mode)); }
void App::RegisterMode(const std::string& option, std::function<int(App&, const std::string&)> mode) {
    Mode m;
    m.option = option;
    m.run = std::move(mode);
    RegisterMode(std::move(m));
}

int RunApp(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    ParsedCommandLine p = ParseCommandLine(args);
    if (!p.ok) {
        std::fprintf(stderr, "fumewick: %s\n%s", p.error.c_str(), UsageText().c_str());
        return 2;
    }
    if (p.options.help) {
        std::fputs((UsageText() + "\n" + ControlsText()).c_str(), stdout);
        return 0;
    }
    if (p.options.version) {
        std::puts(VersionText().c_str());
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
    Shutdown();
    if (g_app == this) g_app = nullptr;
}

App* App::Current() { return g_app; }

void App::SetIdleWaiter(std::function<bool(double)> waiter) { IdleWaiter() = std::move(waiter); }

int App::Run(const AppOptions& options) {
    // The mode the options pick, if any; it may finish before anything is set up.
    const Mode* mode = nullptr;
    std::string value;
    for (const Mode& m : Reg().modes) {
        std::string v;
        bool picked = m.picked ? m.picked(options, v) : options.HasExtra(m.option);
        if (!picked) continue;
        if (!m.picked) v = options.Extra(m.option);
        if (mode) {
            std::fprintf(stderr, "fumewick: %s and %s cannot be used together\n",
                         mode->option.c_str(), m.option.c_str());
            return 2;
        }
        mode = &m;
        value = v;
    }
    if (mode && mode->beforeSetUp) {
        int code = mode->beforeSetUp(value);
        if (code != kGoOn) return code;
    }
    if (mode && !mode->run) return 0;

    std::string error;
    if (!Start(options, error)) {
        std::fprintf(stderr, "fumewick: %s\n", error.c_str());
        return InitExitCode();
    }

    if (!options_.headless) {
        int frames = options_.frames > 0 ? options_.frames : (options_.screenshot.empty() ? 0 : 60);
        RunWindowLoop(frames);
        int code = 0;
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
    if (mode) {
        code = mode->run(*this, value);
        if (!mode->thenFramesAndScreenshot) {
            Shutdown();
            return code;
        }
    }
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
    initExitCode_ = 1;
    QuitRequest::Clear();
    if (!options_.headless && !HasDisplay()) {
        error = std::string("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                            "not set): ") + kDisplayHint;
        initExitCode_ = 2;
        return false;
    }
    if (options_.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Each run starts with empty records, so `expect log` and `expect sound` see this run.
    Log::Clear();
    AudioLog::Clear();

    // Data folder: settings, cache, log.
    dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::error_code ec;
    fs::create_directories(fs::path(dataDir_) / "cache", ec);
    if (ec) {
        error = "cannot create the data folder " + dataDir_ + ": " + ec.message();
        return false;
    }
    // One running copy per data folder: a second would overwrite the first one's settings.
    if (!folderLock_.Acquire(dataDir_, error)) {
        error += "; close that copy, or give this one another --data-dir";
        initExitCode_ = 2;
        return false;
    }
#ifndef __EMSCRIPTEN__
    Log::SetFile(dataDir_, StartLine(options_));  // the browser's log is its console
#endif
    if (folderLock_.TakenOverPid() > 0)
        Log::Info("The data folder's lock was left by process " +
                  std::to_string(folderLock_.TakenOverPid()) + ", which has ended: taken over");
    DataPaths::SetDataDir(dataDir_);
    const std::string prefsPath = (fs::path(dataDir_) / "prefs.json").string();
    if (options_.fresh) fs::remove(prefsPath, ec);
    Prefs::Global().Open(prefsPath);
    // The pause signal starts afresh; the store is flushed after every other listener ran.
    AppPause::Clear();
    AppPause::InstallSignalHandlers();
    flushOnPause_ = AppPause::Subscribe([](bool paused) { if (paused) Prefs::Global().Flush(); },
                                        AppPause::kFlushOrder);

    uint32_t seed = options_.seed;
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
    stats_ = FrameStats(options_.stats);
    // Sounds are made when a sound card first needs them, on the clip worker, and stored in
    // the cache folder for the next run; with the silent device none is ever made.
    ClipLibrary::SetCacheFolder((fs::path(dataDir_) / "cache" / "clips").string());
    // The sound card opens while the renderer starts; the scene needs it first.
    AudioDevice::Opening audio(options_.headless);
    Resources::SetClipResolver([](const std::string& name) { return ClipLibrary::Get(name); });

    renderer_ = std::make_unique<Renderer>();
    int w = options_.headless ? kHeadlessWidth : kWindowWidth;
    int h = options_.headless ? kHeadlessHeight : kWindowHeight;
    const size_t logMark = Log::Lines().size();
    if (!renderer_->Init(w, h, options_.headless, "Fumewick")) {
        // The renderer's own line names what is missing (font, package, display).
        const auto& lines = Log::Lines();
        std::string why = lines.size() > logMark ? lines[logMark] : "see the log";
        error = "the renderer could not start: " + why;
        if (!options_.headless && (why.find("SDL video") != std::string::npos ||
                                   why.find("open the window") != std::string::npos)) {
            error += "; " + std::string(kDisplayHint);
            initExitCode_ = 2;
        }
        return false;
    }
    sceneRenderer_ = std::make_unique<SceneRenderer>(*renderer_);
    if (!options_.headless)
        LoopWake::Install([] {
            SDL_Event wake{};
            wake.type = WakeEvent();
            SDL_PushEvent(&wake);
        });
    engine_->System<EventSystem>()->SetRaycaster(
        [this](Vec2 px) { return SceneRenderer::RaycastUI(engine_->Root(), px); });

    cameraNode_ = engine_->CreateNode("Main Camera");
    Camera* cam = cameraNode_->AddComponent<Camera>();
    cam->isMain = true;
    cameraNode_->localPosition = {0, 0, -10};
    // HandleResize takes the window's size, which on a high-density screen (a phone's
    // browser) is smaller than its pixel size.
    int winW = renderer_->ScreenWidth(), winH = renderer_->ScreenHeight();
    if (SDL_Window* win = renderer_->Window()) SDL_GetWindowSize(win, &winW, &winH);
    HandleResize(winW, winH);

    AudioDevice::Install(audio.Take());
    if (std::string(AudioDevice::Shared().Name()) != "silent") ClipLibrary::PreloadSoon();

    for (auto& [stage, hook] : Reg().hooks)
        if (stage == Stage::BeforeScene) hook(*this);

    std::string scene = options_.scene;
    if (scene.empty()) scene = Resources::Exists("GamePlay") ? "GamePlay" : "Demo";
    lo.scene = scene;
    if (!OpenScene(scene, error)) return false;
    initialised_ = true;
    return true;
}

bool App::Start(const AppOptions& options, std::string& error) {
    if (!Init(options, error)) return false;
    StepFrame();  // the scene's Start steps and first layout
    for (auto& [stage, hook] : Reg().hooks)
        if (stage == Stage::AfterScene) hook(*this);
    return true;
}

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
    if (!engine_ && !renderer_) return;
    if (Input* in = engine_ ? engine_->System<Input>() : nullptr) in->ReleaseAll();
    sceneRenderer_.reset();
    scene_ = nullptr;
    cameraNode_ = nullptr;
    engine_.reset();
    Resources::ClearCache();
    LoopWake::Install(nullptr);
    if (renderer_) renderer_->Shutdown();
    renderer_.reset();
    AudioDevice::Install(nullptr);
    DataPaths::SetDataDir("");
    Prefs::Global().Flush();
    flushOnPause_.Reset();
    AppPause::RemoveSignalHandlers();
    AppPause::Clear();
    Prefs::Global().OpenInMemory();  // the file stays as written; nothing writes to it now
    Log::CloseFile();
    folderLock_.Release();
    initialised_ = false;
}

Node* App::SceneRoot() const { return scene_ && !scene_->IsDestroyed() ? scene_ : nullptr; }

int App::ScreenWidth() const { return renderer_ ? renderer_->ScreenWidth() : kHeadlessWidth; }
int App::ScreenHeight() const { return renderer_ ? renderer_->ScreenHeight() : kHeadlessHeight; }

void App::HandleResize(int w, int h) {
    if (w < 1 || h < 1) return;
    renderer_->Resize(w, h);
    w = renderer_->ScreenWidth();
    h = renderer_->ScreenHeight();
    if (Input* in = engine_->System<Input>()) in->SetScreenSize(w, h);
    if (Camera* cam = Camera::Main()) cam->SetPixelSize(w, h);
    std::vector<Canvas*> canvases;
    engine_->Root()->GetComponentsInChildren(canvases, false);
    for (Canvas* c : canvases)
        if (c->IsRootCanvas()) c->Place();
    if (initialised_)
        for (auto& [stage, hook] : Reg().hooks)
            if (stage == Stage::Resized) hook(*this);
}

void App::StepFrame() {
    const double start = FrameStats::SinceStart();
    AppPause::PollSignals();
    float dt = kFrameSeconds;
    if (options_.sleepWhenIdle) {
        // Skip the frames an idle window would sleep through; the next frame that runs
        // covers them, as the window's does.
        idleSeconds_ += kFrameSeconds;
        const double due = std::max(engine_->WantsFrame().Delay(kIdleFrameSeconds), static_cast<double>(kFrameSeconds));
        if (idleSeconds_ + 1e-6 < due) return;
        dt = static_cast<float>(idleSeconds_);
        idleSeconds_ = 0;
    }
    engine_->Frame(dt);
    engine_->EndFrame();
    // The window's frames are counted where they are drawn.
    if (options_.headless) {
        stats_.FrameDone(FrameStats::SinceStart() - start);
        stats_.Tick();
    }
    Time::realtimeSinceStartup = Time::time;  // the simulated clock is the only clock
}

void App::Draw() { sceneRenderer_->RenderFrame(engine_->Root()); }

bool App::Screenshot(const std::string& path, std::string& error) {
    if (!renderer_ || !renderer_->IsReady()) {
        error = "no renderer";
        return false;
    }
    Draw();
    if (!renderer_->SaveScreenshot(path, &error)) return false;
    Log::Info("Screenshot written to " + path);
    return true;
}

void App::WaitIdle(double maxSeconds) {
    if (IdleWaiter()) IdleWaiter()(maxSeconds);
}

// --- the window loop ----------------------------------------------------------------------

namespace {

bool WindowAwayFromScreen() {
    return AppPause::Has(PauseReason::Minimised) || AppPause::Has(PauseReason::Hidden) ||
           AppPause::Has(PauseReason::TabHidden);
}

}  // namespace

bool App::HandleEvent(const SDL_Event& e, WindowAway& away) {
    if (e.type == SDL_QUIT) quit_ = true;
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        const SDL_Keycode key = e.key.keysym.sym;
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
            renderer_->SetFullscreen(!renderer_->IsFullscreen());
            return true;  // not a Return for the game
        }
        if (key == SDLK_ESCAPE && !QuitRequest::EscapeHandled()) quit_ = true;
    }
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                      e.window.event == SDL_WINDOWEVENT_RESIZED)) {
        HandleResize(e.window.data1, e.window.data2);
    }
    if (e.type == SDL_WINDOWEVENT) away.Apply(e.window.event);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(renderer_->Window(), &ww, &wh);
    if (Input* in = engine_->System<Input>()) in->HandleSdlEvent(e, ww, wh);
    // Every event may change the picture: input, a window shown or uncovered, a worker's
    // result waiting to be delivered in a frame (the loop's wake-up).
    return true;
}

double App::SecondsUntilNextFrame() const {
    constexpr double kNever = FrameNeed::kNever;
    if (!engine_ || WindowAwayFromScreen()) return kNever;
    if (lastFrameAt_ < 0) return 0;
    const double delay = engine_->WantsFrame().Delay(kIdleFrameSeconds);
    if (delay == kNever) return kNever;
    const double due = lastFrameAt_ + std::max(delay, static_cast<double>(kFrameSeconds));
    return std::max(0.0, due - FrameStats::SinceStart());
}

void App::RunFrame(float dt, bool keepForReadBack) {
    const double start = FrameStats::SinceStart();
    lastFrameAt_ = start;
    Time::realtimeSinceStartup = static_cast<double>(SDL_GetTicks64()) / 1000.0;
    engine_->Frame(dt);
    Draw();
    if (!keepForReadBack) renderer_->Present();
    engine_->EndFrame();
    stats_.FrameDone(FrameStats::SinceStart() - start);
}

bool App::RunWindowLoop(int maxFrames) {
    quit_ = false;
    lastFrameAt_ = -1;
    if (maxFrames > 0) return RunPacedFrames(maxFrames);
    // Left to run: sleep until a frame is due or an event comes, then run one frame.
    while (!quit_) {
        const double wait = SecondsUntilNextFrame();
        SDL_Event e;
        WindowAway away;
        bool frameNow = false;
        // At most a second at a time, so the readout and the pause signals stay current.
        const double before = FrameStats::SinceStart();
        bool have = wait <= 0 ? SDL_PollEvent(&e) != 0
                              : SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(std::min(wait, 1.0) * 1000))) != 0;
        stats_.Slept(FrameStats::SinceStart() - before);
        while (have) {
            frameNow = HandleEvent(e, away) || frameNow;
            have = SDL_PollEvent(&e) != 0;
        }
        if (QuitRequest::Asked()) quit_ = true;  // the player said yes to the quit question
        if (quit_) break;
        away.Report();
        AppPause::PollSignals();
        AudioDevice::Shared().Update();
        stats_.Tick();
        RunDueFrame(frameNow);
    }
    return false;
}

bool App::RunDueFrame(bool input) {
    if (WindowAwayFromScreen()) {
        lastFrameAt_ = -1;  // the game clock stands still while nobody sees it
        return false;
    }
    if (!input && SecondsUntilNextFrame() > 0) return false;
    const double now = FrameStats::SinceStart();
    float dt = kFrameSeconds;
    // A frame covers the time since the one before, sleep included: a timed change (a
    // delayed tween, a routine's wait) comes when it is due, however long the sleep.
    if (lastFrameAt_ >= 0) dt = static_cast<float>(std::max(0.0, now - lastFrameAt_));
    RunFrame(dt, false);
    return true;
}

bool App::PumpWindowEvents() {
    SDL_Event e;
    WindowAway away;
    bool frameNow = false;
    while (SDL_PollEvent(&e)) frameNow = HandleEvent(e, away) || frameNow;
    if (QuitRequest::Asked()) quit_ = true;
    if (quit_) return false;
    away.Report();
    AppPause::PollSignals();
    AudioDevice::Shared().Update();
    stats_.Tick();
    return frameNow;
}

bool App::RunPacedFrames(int maxFrames) {
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    while (!quit_) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        PumpWindowEvents();
        if (quit_) break;
        float dt = static_cast<float>(static_cast<double>(frameStart - last) / freq);
        last = frameStart;
        dt = std::clamp(dt, 0.0f, kMaxFrameSeconds);
        if (frames == 0) dt = kFrameSeconds;
        const bool lastFrame = frames + 1 >= maxFrames;
        if (!WindowAwayFromScreen()) RunFrame(dt, lastFrame);  // the last one stays for a read-back
        ++frames;
        if (lastFrame) return true;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / freq;
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    }
    return false;
}

}  // namespace fw
