// The fumewick program: set-up of the engine and its systems, and the two front-ends. The
// window runs on real time at 60 frames a second; headless runs use a simulated clock of
// fixed 1/60 s frames, as fast as the machine allows, and may run a mode (a harness script,
// the asset check, the autoplay of walkthroughs). main() only calls RunApp; tests drive App
// directly. The command line is in CommandLine.h.
//
// Exit codes: 0 fine (script passed), 1 start-up failed or a script did not pass (or did
// not parse), 2 bad command line (two modes at once included), no display for the window,
// the data folder in use by another copy, or --check-assets found faults.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/app/FrameStats.h"
#include "platform/app/Harness.h"
#include "platform/core/AppPause.h"
#include "platform/storage/FolderLock.h"

union SDL_Event;

namespace fw {

struct WindowAway;
class Engine;
class Node;
class Renderer;
class SceneRenderer;

// The whole program: parses argv, runs, returns the exit code.
int RunApp(int argc, char** argv);

class App : public HarnessHost {
public:
    static constexpr int kWindowWidth = 450, kWindowHeight = 800;      // pixels
    static constexpr int kHeadlessWidth = 720, kHeadlessHeight = 1280;  // pixels
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr float kMaxFrameSeconds = 0.1f;  // window frames are clamped to this
    // The idle rate: decorations that loop for ever (a flame, a hint finger) are drawn this
    // often when nothing else moves.
    static constexpr float kIdleFrameSeconds = 1.0f / 15.0f;

    App();
    ~App() override;

    // The running App, or null.
    static App* Current();
    // Lets `wait` also wait for background work: waiter(maxSeconds) blocks up to that long
    // in real time (e.g. HttpClient::WaitIdle) and returns true when idle. Null: no waiting.
    static void SetIdleWaiter(std::function<bool(double maxSeconds)> waiter);

    // Command-line options handled outside app/ (registered from static initialisers).
    static void RegisterOption(const ExtraOption& option);
    static const std::vector<ExtraOption>& ExtraOptions();
    // Hooks: BeforeScene runs once the engine and its systems exist, AfterScene once the
    // scene has run its first frame (both in window and headless runs), Resized after the
    // window changed size and the canvases were placed again.
    enum class Stage { BeforeScene, AfterScene, Resized };
    static void AddStartupHook(Stage stage, std::function<void(App&)> hook);
    // A run mode: what a run does in place of the plain start-up, picked by an option.
    // "--script" (ScriptMode.cpp), "--check-assets" (CheckAssetsMode.cpp) and "--autoplay"
    // are modes; a command line that picks two of them is refused (exit 2).
    struct Mode {
        std::string option;  // "--autoplay"
        // Whether the options pick this mode, and its value; null: the registered option
        // was given (AppOptions::HasExtra), its value is AppOptions::Extra.
        std::function<bool(const AppOptions&, std::string& value)> picked;
        // Runs before any set-up (no data folder, engine or window): returns the exit code
        // to stop with, or kGoOn to set up and go on to run. Null: nothing to do first.
        std::function<int(const std::string& value)> beforeSetUp;
        // Runs headless once the scene has run its first frame (after the AfterScene
        // hooks); returns the exit code. Null: the mode ends before set-up.
        std::function<int(App&, const std::string& value)> run;
        // When run passes, --frames and --screenshot still apply (the script's way);
        // otherwise the run ends with run's code.
        bool thenFramesAndScreenshot = false;
    };
    static constexpr int kGoOn = -1;
    static void RegisterMode(Mode mode);
    // A headless mode picked by the registered option `option`: mode(app, value) returns
    // the exit code.
    static void RegisterMode(const std::string& option, std::function<int(App&, const std::string&)> mode);

    // Runs the program for parsed options; returns the exit code.
    int Run(const AppOptions& options);

    // Set-up only: data folder, log, settings, seed, engine and systems, renderer, camera
    // and the first scene. False with the reason in error.
    bool Init(const AppOptions& options, std::string& error);
    // The exit code a failed Init asks for: 2 when the cause is the player's to mend (no
    // display for the window, the data folder in use by another copy), else 1.
    int InitExitCode() const { return initExitCode_; }
    // Init, then the first simulated frame (the scene's Start steps and first layout) and
    // the AfterScene hooks: what every run does before its loop or script.
    bool Start(const AppOptions& options, std::string& error);
    // Tears everything down (also done by the destructor).
    void Shutdown();

    // HarnessHost: one simulated frame, a screenshot of the current frame, output size.
    void StepFrame() override;
    bool Screenshot(const std::string& path, std::string& error) override;
    void WaitIdle(double maxSeconds) override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;

    // Draws the current state of the scene into the output (not presented).
    void Draw();
    // Window: pumps events and runs real-time frames until quit (or maxFrames > 0 frames).
    // Returns false when the window was closed by the user before maxFrames. Left to run
    // (maxFrames 0) it draws a frame only when one is due (SecondsUntilNextFrame) or input
    // came, and sleeps in between; with maxFrames it runs every frame (tests, screenshots).
    // A hidden or minimised window draws nothing; its game clock stands still.
    bool RunWindowLoop(int maxFrames);
    // Seconds from now until the next frame must be run and drawn: 0 when one is due, the
    // idle period for decorations, the time of the next timed change, infinity when nothing
    // changes until input comes (or while the window is hidden). A browser loop asks this
    // before each animation frame and skips the frame while it is above zero.
    double SecondsUntilNextFrame() const;
    // Runs one real-time frame: the engine, the drawing and (unless keepForReadBack) the
    // presentation; dt is the game time it covers.
    void RunFrame(float dt, bool keepForReadBack);
    // After the events of a loop's turn came in: runs a frame (RunFrame) when one is due or
    // input came, covering the game time since the frame before, sleep included; none while
    // the window is away from the screen (the game clock then stands still). True when a
    // frame ran. The window loop and a loop driven from outside (the browser's) share it.
    bool RunDueFrame(bool input);
    // What the loop does between frames, for a loop driven from outside (the browser's):
    // takes the queued window and input events, the pause signals and the sound device's
    // news. True when an event asks for a frame now; false also once quit was asked.
    bool PumpWindowEvents();

    Engine& engine() { return *engine_; }
    Renderer& renderer() { return *renderer_; }
    // The first scene's root node (null before Init or when it failed to load).
    Node* SceneRoot() const;
    const AppOptions& options() const { return options_; }
    const std::string& DataDir() const { return dataDir_; }

private:
    void HandleResize(int w, int h);
    // One window event: quit, resize, the pause signal's window state, input. True when it
    // may change the picture (so far every event: the loop runs a frame after any).
    bool HandleEvent(const SDL_Event& e, WindowAway& away);
    bool RunPacedFrames(int maxFrames);
    bool OpenScene(const std::string& name, std::string& error);

    AppOptions options_;
    std::string dataDir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    FolderLock folderLock_;
    int initExitCode_ = 1;
    Node* cameraNode_ = nullptr;
    Node* scene_ = nullptr;
    bool initialised_ = false;
    bool quit_ = false;
    double lastFrameAt_ = -1;   // FrameStats::SinceStart() of the last real-time frame
    double idleSeconds_ = 0;    // --sleep-when-idle: simulated time since the last frame ran
    FrameStats stats_{false};
    AppPause::Subscription flushOnPause_;  // the settings store is flushed on pause
};

}  // namespace fw
