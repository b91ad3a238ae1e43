// Headless harness runs of the engine demo: a script that passes (drag onto the zone,
// pinch, sounds, a 720x1280 screenshot), one that fails naming its line, and scripts that
// are refused before anything starts.
#include "platform/app/App.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/Engine.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, deleted with everything in it when the object goes. Declare
// it before whatever uses the folder, so that it is destroyed last.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string t = (fs::temp_directory_path() / "fumewick-harness-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so it needs the writable buffer of t; path then
        // takes a copy of the result.
        path = mkdtemp(t.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form reports a failure instead of throwing, which matters because an
        // exception leaving a destructor ends the program.
        fs::remove_all(path, ec);
    }
};

struct Outcome {
    int code = -1;
    std::string out;
};

// Runs the demo scene headless with a script given as text.
Outcome RunScript(const TempDir& dir, const std::string& text) {
    fs::path script = dir.path / "s.txt";
    // The unnamed stream is closed at the end of this statement, so the script is fully on disk
    // before the app opens it.
    std::ofstream(script) << text;
    AppOptions o;
    o.headless = true;
    o.fresh = true;
    o.scene = "Demo";
    // This folder is only named, not created. Tests can therefore tell from its existence whether
    // a run got as far as starting.
    o.dataDir = (dir.path / "data").string();
    o.script = script.string();
    Outcome r;
    testing::internal::CaptureStdout();
    {
        // The app lives in an inner block so that it is destroyed before the capture ends;
        // anything it prints while closing still lands in r.out.
        App app;
        r.code = app.Run(o);
    }
    r.out = testing::internal::GetCapturedStdout();
    return r;
}

TEST(Harness, DemoScriptPassesAndWritesAScreenshot) {
    TempDir dir;
    fs::path shot = dir.path / "shot.png";
    // The steps build on each other: the first drag is given in points and must succeed, the later
    // one moves the Sock by an offset and must miss. Each status text is checked right after the
    // action that causes it, before the next action replaces it.
    Outcome r = RunScript(dir,
                          "# drop the sock in the basket\n"
                          "expect log Scene Demo opened\n"
                          "expect text Status Drag the sock into the basket\n"
                          "drag -190,-330 -> 170,-330\n"
                          "expect text Status The Sock is in the Basket!\n"
                          "expect sound pop\n"
                          "wait 0.5\n"
                          "pinch out on Flower\n"
                          "expect text Status The Flower is at 160%\n"
                          "drag Sock by 0,300\n"
                          "expect text Status Missed: the Sock snaps back\n"
                          "expect sound fail\n"
                          "expect shown BasketIcon\n"
                          "screenshot " + shot.string() + "\n");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("script passed"), std::string::npos) << r.out;
    // The picture is loaded back from disk, so this checks a readable image of the right size and
    // not merely that a file exists.
    SDL_Surface* png = IMG_Load(shot.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 720);
    EXPECT_EQ(png->h, 1280);
    SDL_FreeSurface(png);
    EXPECT_TRUE(fs::exists(dir.path / "data" / "fumewick.log"));
}

TEST(Harness, FailingStatementNamesItsLineAndWhatWasSeen) {
    TempDir dir;
    const std::string file = (dir.path / "s.txt").string();
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"wait 0.1\ndrag Sock by -100,0\nexpect text Status The Sock is in the Basket!\n",
         file + ":3: expect text Status The Sock is in the Basket!: the label shows "
                "\"Missed: the Sock snaps back\""},
        {"tap Nobody\n", file + ":1: tap Nobody: no node called Nobody"},
        {"expect hidden Sock\n", file + ":1: expect hidden Sock: Sock is shown"},
        {"release\n", file + ":1: release: the finger is not down"},
        {"tap Flower\nexpect sound pop\n",
         file + ":2: expect sound pop: no sound played since the previous expect sound"},
    };
    for (const Case& c : cases) {
        Outcome r = RunScript(dir, c.script);
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST(Harness, UnknownStatementIsRefusedBeforeTheGameStarts) {
    TempDir dir;
    // The first line is valid and could run by itself. The missing data folder below shows that
    // the bad second line stopped the run before that tap was tried.
    Outcome r = RunScript(dir, "tap Sock\nfly away\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("s.txt:2: unknown statement: fly away"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(dir.path / "data"));  // nothing ran: no data folder, no log
}

// --script, --check-assets and --autoplay are run modes: one run does one of them.
TEST(Harness, TwoRunModesAreRefusedBeforeAnythingStarts) {
    TempDir dir;
    std::ofstream(dir.path / "s.txt") << "wait 0.1\n";
    // The options are filled in by hand because RunScript sets no second mode and captures stdout,
    // while this message goes to stderr. The refusal gives exit code 2, where a failed or
    // unreadable script gives 1.
    AppOptions o;
    o.headless = true;
    o.scene = "Demo";
    o.dataDir = (dir.path / "data").string();
    o.script = (dir.path / "s.txt").string();
    o.checkAssets = true;
    testing::internal::CaptureStderr();
    // The unnamed App is destroyed at the end of this statement, before the captured text is
    // fetched.
    int code = App().Run(o);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find("cannot be used together"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir.path / "data"));
}

TEST(Harness, RegisteredStatementRunsWithFramesAndFailureReports) {
    TempDir dir;
    long frames = -1;
    // The handler reports failure by returning false and putting the reason in seen, which ends up
    // after the statement in the printed message. It writes to the local frames by reference, so
    // it must be unregistered before this test returns.
    auto hold = [&](Harness& h, const ScriptStatement& st, std::string& seen) {
        long before = Time::frameCount;
        h.Wait(0.5f);
        frames = Time::frameCount - before;
        if (st.args == "fail") {
            seen = "told to fail";
            return false;
        }
        return true;
    };
    Harness::RegisterStatement("hold", hold);
    Outcome ok = RunScript(dir, "hold\n");
    EXPECT_EQ(ok.code, 0) << ok.out;
    // Waiting 0.5 s took 30 frames, so a headless frame is 1/60 s and the count does not depend on
    // the machine's speed.
    EXPECT_EQ(frames, 30);
    Outcome bad = RunScript(dir, "hold\nhold fail\n");
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.out.find("s.txt:2: hold fail: told to fail"), std::string::npos) << bad.out;
    Harness::UnregisterStatement("hold");
}

}  // namespace

// Script points are template coordinates (canvas units, origin at the centre, y up), on any
// output size; moves keep their direction.
TEST(Harness, PointsAreTemplateCoordinates) {
    struct Host : HarnessHost {
        int w, h;
        Host(int w_, int h_) : w(w_), h(h_) {}
        void StepFrame() override {}
        bool Screenshot(const std::string&, std::string&) override { return false; }
        int ScreenWidth() const override { return w; }
        int ScreenHeight() const override { return h; }
    };
    struct Case {
        int w, h;
        Vec2 canvas, px;
    };
    // On 720x1280 the centre is (360, 640), so canvas (340, -510) gives x = 360 + 340 = 700 and y
    // = 640 + 510 = 1150. On 360x640 the scale is one half: (100, 200) gives x = 180 + 50 = 230
    // and y = 320 - 100 = 220. Each pair is checked in both directions.
    const Case cases[] = {
        {720, 1280, {0, 0}, {360, 640}},       {720, 1280, {-360, 640}, {0, 0}},
        {720, 1280, {340, -510}, {700, 1150}}, {360, 640, {100, 200}, {230, 220}},
    };
    for (const Case& c : cases) {
        Host host(c.w, c.h);
        Harness h(host);
        EXPECT_EQ(h.CanvasToScreen(c.canvas), c.px) << c.canvas.x << "," << c.canvas.y;
        EXPECT_EQ(h.ScreenToCanvas(c.px), c.canvas);
    }
    Host host(360, 640);
    Harness h(host);
    // A movement is scaled and flipped but not shifted by the centre: half of (100, 200) is (50,
    // 100), and y changes sign.
    EXPECT_EQ(h.CanvasDeltaToScreen({100, 200}), Vec2(50, -100));  // up the card is up the screen
}
