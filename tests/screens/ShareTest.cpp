// The shared picture: the capture canvas rendered once, written as an RGB24 PNG named
// "shared img.png" into the cache folder and handed to the share sheet.
#include "tests/screens/GameScene.h"

#include <filesystem>
#include <fstream>

#include "platform/render/Renderer.h"
#include "platform/ui/SceneRenderer.h"
#include "screens/ImageCapturing.h"
#include "platform/net/LinkOpener.h"
#include "platform/services/Clipboard.h"
#include "platform/services/DataPaths.h"
#include "platform/services/ServiceHost.h"
#include "platform/services/ShareSheet.h"
#include "screens/SharePanel.h"
#include "core/Toast.h"

using namespace game;

namespace {
namespace fs = std::filesystem;

struct PngHeader {
    // The -1 marks a header that was not read, because 0 is a real PNG colour type (greyscale).
    int width = 0, height = 0, bitDepth = 0, colorType = -1;
};

// Reads the first 26 bytes of a PNG: an 8-byte signature, the 4-byte length and 4-byte name of the
// IHDR chunk, then its width, height, bit depth and colour type. Returns false and leaves h
// untouched when the file is missing, is shorter than 26 bytes or fails the spot checks on the
// signature and chunk name.
bool ReadPngHeader(const std::string& path, PngHeader& h) {
    std::ifstream f(path, std::ios::binary);
    unsigned char b[26] = {};
    if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    if (b[0] != 0x89 || b[1] != 'P' || b[12] != 'I' || b[15] != 'R') return false;
    // PNG stores integers with the high byte first, so the bytes are joined by hand: 00 00 02 D0
    // gives 2 * 256 + 208 = 720.
    auto be = [&](int o) { return (b[o] << 24) | (b[o + 1] << 16) | (b[o + 2] << 8) | b[o + 3]; };
    h.width = be(16);
    h.height = be(20);
    h.bitDepth = b[24];
    h.colorType = b[25];
    return true;
}

// Adds a real renderer and a cache folder of its own to the game scene, so that sharing draws an
// actual picture and writes an actual file.
class ShareScene : public gametest::GameScene {
protected:
    std::unique_ptr<fw::Renderer> renderer;
    std::unique_ptr<fw::SceneRenderer> sceneRenderer;
    fs::path dir;

    void SetUp() override {
        GameScene::SetUp();
        // The last argument 0 keeps a driver already chosen in the environment. This has to come
        // before Init, which starts the renderer.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        renderer = std::make_unique<fw::Renderer>();
        ASSERT_TRUE(renderer->Init(720, 1280, true, "share test"));
        sceneRenderer = std::make_unique<fw::SceneRenderer>(*renderer);
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Nothing here creates the folder again after remove_all, so a test that writes
        // into it directly must make it first.
        dir = fs::temp_directory_path() / ("fumewick-share-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        ImageCapturing::SetCacheFolder(dir.string());
        fw::ServiceHost::SetHeadless(false);  // the in-game sheet presents the requests
    }
    // The static settings go back first, then the scene is torn down while the renderer still
    // exists. The scene renderer was built on a reference to the renderer, so it has to go before
    // it.
    void TearDown() override {
        ImageCapturing::SetCacheFolder("");
        fw::ServiceHost::ResetHeadless();
        GameScene::TearDown();
        sceneRenderer.reset();
        renderer.reset();
        fs::remove_all(dir);
    }
    // The fixture level must be registered before Open. A failed ASSERT_TRUE in here returns from
    // this helper only: the test is marked as failed, but its body carries on.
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
    // The share count is static and this fixture does not reset it, so the tests compare it with a
    // starting value instead of with fixed numbers.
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
    // Asserted before LastShare is read, so that the content checked below is known to come from
    // this press.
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
    // A regular file stands where the cache path needs a folder, so creating "blocker/cache" fails
    // whatever rights the user running the test has.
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
    // Called directly to choose the size: 63 is one below the limit, and the full height leaves
    // the width as the only reason to refuse.
    gc()->imageCapturing->TakeLevelScreenshot(fw::Rect{0, 0, 63, 1280});
    Frames(2);
    EXPECT_EQ(fw::ShareSheet::ShareCount(), shares);
    EXPECT_FALSE(fs::exists(dir / "shared img.png"));
}

// The sheet's targets do what they say on the desktop: a dated copy in the pictures folder,
// its location or the caption on the clipboard, the picture in the viewer, each with a toast.
TEST_F(ShareScene, TheFourTargetsSaveCopyOpenAndCopyTheCaption) {
    WinFixtureAndOpenPopup();
    Press("buttonShare");
    Frames(2);
    ASSERT_TRUE(Find("Sheet")->ActiveSelf());
    const fs::path pictures = dir / "Pictures";
    fw::DataPaths::SetPicturesDir(pictures.string());
    // Switched only now, because the in-game sheet opens for a share only while headless is off.
    fw::ServiceHost::SetHeadless(true);  // the clipboard and the viewer only log here
    fw::Clipboard::Reset();
    auto toast = [] { return Toast::instance ? Toast::instance->Showing() : std::string(); };
    // Lists the pictures folder afresh on each call. The exists check is needed because
    // directory_iterator throws when the folder has not been made yet.
    auto saved = [&] {
        std::vector<fs::path> files;
        if (fs::exists(pictures))
            for (auto& e : fs::directory_iterator(pictures)) files.push_back(e.path());
        return files;
    };

    Press("btnSave");
    auto files = saved();
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();  // "Fumewick 2027-01-02 18-19-51.png"
    // rfind with position 0 matches only at the start, so this is a prefix test. Together with the
    // length check it pins the shape of the name without depending on the clock.
    EXPECT_EQ(name.rfind("Fumewick 20", 0), 0u) << name;
    EXPECT_EQ(name.size(), std::string("Fumewick 2027-01-02 18-19-51.png").size()) << name;
    EXPECT_EQ(fs::file_size(files[0]), fs::file_size(dir / "shared img.png"));
    EXPECT_EQ(toast(), "Saved to " + files[0].string());

    Press("btnSave");  // the same picture is not saved twice
    EXPECT_EQ(saved().size(), 1u);
    Press("btnCopy");
    // The location copied is that of the dated copy, while btnOpen below opens the cached picture.
    EXPECT_EQ(fw::Clipboard::LastText(), files[0].string());
    EXPECT_EQ(toast(), "Copied the location: " + files[0].string());
    Press("btnOpen");
    EXPECT_TRUE(fw::Log::Contains("Open file: " + (dir / "shared img.png").string()));
    EXPECT_EQ(toast(), "Opening the picture");
    Press("btnCaption");
    EXPECT_EQ(fw::Clipboard::LastText(), "Get for free now! Mastrelli would be proud of you!");
    EXPECT_EQ(toast(), "Copied the caption");

    // A picture shared again is a new file; a folder that cannot be made says so.
    Press("btnShareClose");
    fw::ServiceHost::SetHeadless(false);
    Press("buttonShare");
    Frames(2);
    fw::ServiceHost::SetHeadless(true);
    std::ofstream(dir / "plain") << "not a folder";
    fw::DataPaths::SetPicturesDir((dir / "plain" / "Pictures").string());
    Press("btnSave");
    EXPECT_EQ(toast().rfind("Could not save the picture: ", 0), 0u) << toast();
    // The pictures folder is a static setting, so this test's own folder must not stay in it for
    // later tests.
    fw::DataPaths::SetPicturesDir("");
}

// Runs without the scene fixture and so manages its own folder. Clearing it at the start also
// covers a run in which a failed ASSERT skipped the removal at the end.
TEST(SavedPicture, RefusesWhatIsNotAPlainFileAndNumbersTakenNames) {
    const fs::path dir = fs::temp_directory_path() / ("fumewick-saved-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "pic.png") << "png";
    std::string error;
    EXPECT_EQ(SharePanel::SaveDatedCopy((dir / "missing.png").string(), dir.string(), error), "");
    EXPECT_FALSE(error.empty());
    // "out" does not exist yet, so this call also has to create the target folder.
    const std::string a = SharePanel::SaveDatedCopy((dir / "pic.png").string(), (dir / "out").string(), error);
    const std::string b = SharePanel::SaveDatedCopy((dir / "pic.png").string(), (dir / "out").string(), error);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    // Holds on either side of a clock tick: if the second changes between the two calls, the dates
    // already differ.
    EXPECT_NE(a, b);  // within the same second the second is "... (2).png"
    EXPECT_TRUE(fs::exists(a) && fs::exists(b));
    // The viewer gets only absolute paths to existing files.
    EXPECT_FALSE(fw::OpenLocalFile("pic.png", true));
    EXPECT_FALSE(fw::OpenLocalFile((dir / "missing.png").string(), true));
    // An absolute path that exists is still refused when it names a folder.
    EXPECT_FALSE(fw::OpenLocalFile(dir.string(), true));
    EXPECT_FALSE(fw::OpenLocalFile(a + "\n--help", true));
    EXPECT_TRUE(fw::OpenLocalFile(a, true));
    fs::remove_all(dir);
}
