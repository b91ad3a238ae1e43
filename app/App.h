// The fumewick program: command line, set-up of the engine and its systems, and the two
// front-ends. The window runs on real time at 60 frames a second; headless runs use a
// simulated clock of fixed 1/60 s frames, as fast as the machine allows, and may play a
// harness script. main() only calls RunApp; tests drive App directly.
//
//   fumewick [--headless] [--script FILE] [--data-dir DIR] [--screenshot FILE]
//            [--check-assets] [--seed N] [--fresh] [--unlock-all] [--scene NAME]
//            [--frames N] [--help]
//
// Exit codes: 0 fine (script passed), 1 start-up failed or a script did not pass (or did
// not parse), 2 bad command line or --check-assets found faults.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Harness.h"

namespace fw {

class Engine;
class Node;
class Renderer;
class SceneRenderer;

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::string script;       // harness script to run (headless)
    std::string dataDir;      // empty: DefaultDataDir()
    std::string screenshot;   // PNG written after the script / start-up, then exit
    bool checkAssets = false;
    bool seedGiven = false;
    uint32_t seed = 1;
    bool fresh = false;       // wipe the stored settings first
    bool unlockAll = false;
    std::string scene;        // empty: "GamePlay" if it exists, else "Demo"
    int frames = -1;          // frames to run (headless: after the script), -1: default
    bool help = false;
    // Options registered by other folders (App::RegisterOption): name -> value ("" for a
    // flag), in the order given.
    std::vector<std::pair<std::string, std::string>> extra;
    // The value of a registered option, or def when it was not given.
    std::string Extra(const std::string& name, const std::string& def = "") const;
    bool HasExtra(const std::string& name) const;
};

// A command-line option contributed by another folder ("--level", "--ads-fill"...).
struct ExtraOption {
    std::string name;      // "--level"; a name ending in '*' matches a prefix ("--ads-*")
    bool takesValue;       // the next argument is its value
    std::string help;      // one line for the usage text
};

// The outcome of parsing a command line.
struct ParsedCommandLine {
    bool ok = true;
    std::string error;  // why it is not ok ("unknown option --x")
    AppOptions options;
};

// Parses the arguments after the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
// The usage text printed by --help and after a bad command line.
std::string UsageText();
// $XDG_DATA_HOME/fumewick, else ~/.local/share/fumewick (./fumewick-data without a home).
std::string DefaultDataDir();
// The whole program: parses argv, runs, returns the exit code.
int RunApp(int argc, char** argv);

class App : public HarnessHost {
public:
    static constexpr int kWindowWidth = 450, kWindowHeight = 800;      // pixels
    static constexpr int kHeadlessWidth = 720, kHeadlessHeight = 1280;  // pixels
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr float kMaxFrameSeconds = 0.1f;  // window frames are clamped to this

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
    // A run mode replaces the script/screenshot run when its option was given (headless
    // only): mode(app, value) returns the exit code. "--autoplay" is one.
    static void RegisterMode(const std::string& option, std::function<int(App&, const std::string&)> mode);

    // Runs the program for parsed options; returns the exit code.
    int Run(const AppOptions& options);

    // Set-up only: data folder, log, settings, seed, engine and systems, renderer, camera
    // and the first scene. False with the reason in error.
    bool Init(const AppOptions& options, std::string& error);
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
    // Returns false when the window was closed by the user before maxFrames.
    bool RunWindowLoop(int maxFrames);
    // The pieces of one window frame, for loops driven from outside (the browser's): takes
    // the queued window and input events (false once the user asked to quit), then runs a
    // real-time frame of dt seconds (clamped to kMaxFrameSeconds), draws it and, when
    // present, shows it.
    bool PumpWindowEvents();
    void RealTimeFrame(float dt, bool present);

    Engine& engine() { return *engine_; }
    Renderer& renderer() { return *renderer_; }
    // The first scene's root node (null before Init or when it failed to load).
    Node* SceneRoot() const;
    const AppOptions& options() const { return options_; }
    const std::string& DataDir() const { return dataDir_; }

private:
    void HandleResize(int w, int h);
    bool OpenScene(const std::string& name, std::string& error);

    AppOptions options_;
    std::string dataDir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    Node* cameraNode_ = nullptr;
    Node* scene_ = nullptr;
    bool initialised_ = false;
    bool quit_ = false;
};

}  // namespace fw
