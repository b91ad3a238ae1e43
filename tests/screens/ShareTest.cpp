// The shared picture: the capture canvas rendered once, written as an RGB24 PNG named
// "shared img.png" into the cache folder and handed to the share sheet.
#include "tests/screens/GameScene.h"

#include <filesystem>
#include <fstream>

#include "platform/render/Renderer.h"
#include "platform/ui/SceneRenderer.h"
#include "screens/ImageCapturing.h"
#include "platform/services/ServiceHost.h"
#include "platform/services/ShareSheet.h"

using namespace game;

namespace {
namespace fs = std::filesystem;

struct PngHeader {
    int width = 0, height = 0, bitDepth = 0, colorType = -1;
};

bool ReadPngHeader(const std::string& path, PngHeader& h) {
    std::ifstream f(path, std::ios::binary);
    unsigned char b[26] = {};
    if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    if (b[0] != 0x89 || b[1] != 'P' || b[12] != 'I' || b[15] != 'R') return false;
    auto be = [&](int o) { return (b[o] << 24) | (b[o + 1] << 16) | (b[o + 2] << 8) | b[o + 3]; };
    h.width = be(16);
    h.height = be(20);
    h.bitDepth = b[24];
    h.colorType = b[25];
    return true;
}

class ShareScene : public gametest::GameScene {
protected:
    std::unique_ptr<fw::Renderer> renderer;
    std::unique_ptr<fw::SceneRenderer> sceneRenderer;
    fs::path dir;

    void SetUp() override {
        GameScene::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        renderer = std::make_unique<fw::Renderer>();
        ASSERT_TRUE(renderer->Init(720, 1280, true, "share test"));
        sceneRenderer = std::make_unique<fw::SceneRenderer>(*renderer);
        dir = fs::temp_directory_path() / ("fumewick-share-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        ImageCapturing::SetCacheFolder(dir.string());
        fw::ServiceHost::SetHeadless(false);  // the in-game sheet presents the requests
    }
    void TearDown() override {
        ImageCapturing::SetCacheFolder("");
        fw::ServiceHost::ResetHeadless();
        GameScene::TearDown();
        sceneRenderer.reset();
        renderer.reset();
        fs::remove_all(dir);
    }
    void WinFixtureAndOpenPopup() {
        fixtures[1] = "Levels/Fixture_LevelBase";
        Open();
        PlayFromHome();
        PressInLevel("Win");
        Wait(3.2f);
        ASSERT_TRUE(PopupOpen());
    }
};
}  // namespace

TEST_F(ShareScene, ShareWritesAnRgb24PngOfTheCaptureCanvasAndOpensTheSheet) {
    WinFixtureAndOpenPopup();
    const int shares = fw::ShareSheet::ShareCount();
    Press("buttonShare");
    Frames(2);
    const std::string path = (dir / "shared img.png").string();
    ASSERT_TRUE(fs::exists(path));
    PngHeader h;
    ASSERT_TRUE(ReadPngHeader(path, h));
    EXPECT_EQ(h.width, 720);
    EXPECT_EQ(h.height, 1280);
    EXPECT_EQ(h.bitDepth, 8);
    EXPECT_EQ(h.colorType, 2);  // RGB, no alpha
    ASSERT_EQ(fw::ShareSheet::ShareCount(), shares + 1);
    const fw::ShareContent r = fw::ShareSheet::LastShare();
    EXPECT_EQ(r.filePath, path);
    EXPECT_EQ(r.subject, "Get for free now!");
    EXPECT_EQ(r.text, "Mastrelli would be proud of you!");
    EXPECT_EQ(r.title, "Fumewick");
    EXPECT_TRUE(Find("Sheet")->ActiveSelf());
    EXPECT_TRUE(ImageCapturing::SharedPicturePath() == path);

    // Pressed again: the file is replaced and the sheet opens again.
    Press("btnShareClose");
    Press("buttonShare");
    Frames(2);
    EXPECT_EQ(fw::ShareSheet::ShareCount(), shares + 2);
}

TEST_F(ShareScene, AnUnwritablePictureIsLoggedAndTheGameGoesOn) {
    WinFixtureAndOpenPopup();
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "not a folder";
    ImageCapturing::SetCacheFolder((dir / "blocker" / "cache").string());
    const int shares = fw::ShareSheet::ShareCount();
    Press("buttonShare");
    Frames(2);
    EXPECT_EQ(fw::ShareSheet::ShareCount(), shares);
    EXPECT_TRUE(fw::Log::Contains("Could not write the shared picture"));
    Wait(0.5f);
    EXPECT_TRUE(Press("buttonNext"));
    Wait(1.1f);
    EXPECT_TRUE(Play());
}

TEST_F(ShareScene, APictureNarrowerThan64PixelsIsNeverShared) {
    Open();
    const int shares = fw::ShareSheet::ShareCount();
    gc()->imageCapturing->TakeLevelScreenshot(fw::Rect{0, 0, 63, 1280});
    Frames(2);
    EXPECT_EQ(fw::ShareSheet::ShareCount(), shares);
    EXPECT_FALSE(fs::exists(dir / "shared img.png"));
}
