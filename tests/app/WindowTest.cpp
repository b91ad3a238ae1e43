// A real window under a virtual display: the demo scene opens at 450x800, renders frames
// and the last one is read back; hiding the window pauses the game. Skipped when Xvfb cannot be started here.
// The step a window loop (the desktop's or the page's) runs after its events: a frame after
// a sleep covers the sleep, and none runs while the window is away.
#include "platform/app/App.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <SDL.h>

#include "platform/core/AppPause.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {

// Xvfb on a random display number, killed when the object goes.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::mt19937 gen(std::random_device{}());
        for (int attempt = 0; attempt < 5 && pid_ <= 0; ++attempt) {
            int n = std::uniform_int_distribution<int>(200, 5000)(gen);
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            pid_t pid = fork();
            if (pid == 0) {
                std::string disp = ":" + std::to_string(n);
                int devnull = open("/dev/null", O_WRONLY);
                dup2(devnull, 1);
                dup2(devnull, 2);
                execlp("Xvfb", "Xvfb", disp.c_str(), "-screen", "0", "1024x1024x24", "-nolisten",
                       "tcp", static_cast<char*>(nullptr));
                _exit(127);
            }
            if (pid < 0) return;
            for (int i = 0; i < 100; ++i) {  // up to 5 s for the server to come up
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) break;  // it died
                if (fs::exists(socket)) {
                    pid_ = pid;
                    display_ = ":" + std::to_string(n);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Running() const { return pid_ > 0; }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Sets an environment variable for the scope and puts the old value back.
struct EnvScope {
    std::string name, old;
    bool had;
    EnvScope(const char* n, const std::string& value) : name(n) {
        const char* v = std::getenv(n);
        had = v != nullptr;
        if (had) old = v;
        setenv(n, value.c_str(), 1);
    }
    ~EnvScope() {
        if (had) setenv(name.c_str(), old.c_str(), 1);
        else unsetenv(name.c_str());
    }
};

TEST(Window, DemoRendersInARealWindowAndIsReadBack) {
    if (access("/usr/bin/Xvfb", X_OK) != 0 && std::system("command -v Xvfb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    VirtualDisplay xvfb;
    if (!xvfb.Running()) GTEST_SKIP() << "Xvfb could not be started";
    EnvScope display("DISPLAY", xvfb.Display());
    EnvScope video("SDL_VIDEODRIVER", "x11");
    EnvScope audio("SDL_AUDIODRIVER", "dummy");

    fs::path data = fs::temp_directory_path() / ("fumewick-window-" + std::to_string(getpid()));
    AppOptions o;
    o.scene = "Demo";
    o.dataDir = data.string();
    o.fresh = true;
    o.seedGiven = true;
    App app;
    std::string error;
    ASSERT_TRUE(app.Init(o, error)) << error;
    ASSERT_NE(app.renderer().Window(), nullptr);
    EXPECT_TRUE(app.RunWindowLoop(10));
    // The cream background fills the corners; the middle holds coloured pictures.
    auto check = [&](int wantW, int wantH) {
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        ASSERT_TRUE(app.renderer().ReadScreenRGB24(rgb, w, h));
        EXPECT_EQ(w, wantW);
        EXPECT_EQ(h, wantH);
        auto px = [&](int x, int y) { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; };
        for (const uint8_t* corner : {px(5, 5), px(w - 5, h - 5)}) {
            EXPECT_NEAR(corner[0], 0xFF, 3);
            EXPECT_NEAR(corner[1], 0xF6, 3);
            EXPECT_NEAR(corner[2], 0xE5, 3);
        }
        int colourful = 0;
        for (int y = 0; y < h; y += 4)
            for (int x = 0; x < w; x += 4) {
                const uint8_t* p = px(x, y);
                if (std::abs(p[0] - 0xFF) + std::abs(p[1] - 0xF6) + std::abs(p[2] - 0xE5) > 60)
                    ++colourful;
            }
        EXPECT_GT(colourful, 200);
    };
    check(App::kWindowWidth, App::kWindowHeight);
    // A resized window: the renderer, camera and canvas follow the new size.
    SDL_SetWindowSize(app.renderer().Window(), 600, 900);
    EXPECT_TRUE(app.RunWindowLoop(10));
    check(600, 900);
    // A hidden window pauses the game; shown again, it resumes.
    std::string heard;
    AppPause::Subscription sub = AppPause::Subscribe([&](bool p) { heard += p ? 'P' : 'R'; });
    SDL_HideWindow(app.renderer().Window());
    app.RunWindowLoop(5);
    EXPECT_TRUE(AppPause::Has(PauseReason::Hidden));
    SDL_ShowWindow(app.renderer().Window());
    app.RunWindowLoop(5);
    EXPECT_FALSE(AppPause::Paused());
    EXPECT_EQ(heard, "PR");
    sub.Reset();
    app.Shutdown();
    std::error_code ec;
    fs::remove_all(data, ec);
}

// A timed change (a button switched on a second after a popup opens) must come when it is
// due, however long the loop slept in between: the frame after the sleep covers all of it.
TEST(Window, TheFrameAfterASleepCoversItAndNoneRunsWhileAway) {
    fs::path data = fs::temp_directory_path() / ("fumewick-due-" + std::to_string(getpid()));
    AppOptions o;
    o.headless = true;
    o.scene = "Demo";
    o.dataDir = data.string();
    o.fresh = true;
    App app;
    std::string error;
    ASSERT_TRUE(app.Init(o, error)) << error;
    EXPECT_TRUE(app.RunDueFrame(true));
    double before = Time::time;
    SDL_Delay(300);
    EXPECT_TRUE(app.RunDueFrame(true));
    EXPECT_GE(Time::time - before, 0.3);
    // Away from the screen (a hidden tab), nothing runs even on input; back, the clock goes
    // on by one frame, not by the time away.
    AppPause::Set(PauseReason::TabHidden, true);
    EXPECT_FALSE(app.RunDueFrame(true));
    SDL_Delay(200);
    AppPause::Set(PauseReason::TabHidden, false);
    before = Time::time;
    EXPECT_TRUE(app.RunDueFrame(true));
    EXPECT_NEAR(Time::time - before, App::kFrameSeconds, 1e-4);
    app.Shutdown();
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
