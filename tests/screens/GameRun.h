// The whole game headless for a test: a temporary folder, and a run of the game from its data
// folder (dir/data) with a harness script given as text.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "screens/GameController.h"
#include "platform/app/App.h"

namespace gametest {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string t = (std::filesystem::temp_directory_path() / "fumewick-play-XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Runs the game headless with the script text (from a fresh data folder unless fresh is
// false), then forgets the level provider; returns the exit code, the printed output in out.
inline int RunGame(const TempDir& dir, const std::string& text, std::string& out, bool fresh = true) {
    const std::filesystem::path script = dir.path / "script.txt";
    std::ofstream(script) << text;
    fw::AppOptions o;
    o.headless = true;
    o.fresh = fresh;
    o.dataDir = (dir.path / "data").string();
    o.script = script.string();
    int code = -1;
    testing::internal::CaptureStdout();
    {
        fw::App app;
        code = app.Run(o);
    }
    out = testing::internal::GetCapturedStdout();
    game::GameController::levelTemplateProvider = nullptr;
    return code;
}

}  // namespace gametest
