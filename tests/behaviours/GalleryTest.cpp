// The behaviour gallery plays headless: each gallery scene with its walk script
// (assets/gallery/<Name>.txt) passes through the real app, input and harness.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/app/App.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;

TEST(BehaviourGallery, EveryGallerySceneWalksThroughItsScript) {
    for (const char* name : {"Taps", "Swipes", "Pinch"}) {
        SCOPED_TRACE(name);
        fs::path dir = fs::temp_directory_path() / (std::string("fumewick-gallery-") + name + "-" + std::to_string(::getpid()));
        fw::AppOptions o;
        o.headless = true;
        o.fresh = true;
        o.scene = std::string("gallery/") + name;
        o.dataDir = dir.string();
        o.script = fw::Resources::FilePath(o.scene);
        o.script.replace(o.script.size() - 5, 5, ".txt");  // gallery/Taps.json -> gallery/Taps.txt
        testing::internal::CaptureStdout();
        int code;
        {
            fw::App app;
            code = app.Run(o);
        }
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0) << out;
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
}
