// The whole game headless from a fresh data folder, through real input and the harness's
// game statements: home, Play, a stand-in level 1, a skip paid with a rewarded video,
// back to the grid and home, then a fixture level won, shared and left with next; and a
// pause and resume in the middle of a level; the shared picture of a won level, pressed at
// once or later.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/app/App.h"
#include "platform/app/Harness.h"
#include "behaviours/Characters.h"
#include "screens/GameController.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "tests/screens/GameRun.h"

namespace fs = std::filesystem;

using gametest::RunGame;
using gametest::TempDir;

TEST(Playthrough, FreshInstallPlaysSkipsBrowsesWinsAndShares) {
    TempDir dir;
    // Levels 1 and 2 are the stand-in and 3 a fixture, whatever real levels exist.
    game::GameController::levelTemplateProvider = [](int id) -> fw::Node* {
        if (id == 3) return fw::Resources::Load("Levels/Fixture_LevelBase");
        return id <= 2 ? fw::Resources::Load("Levels/StandIn") : nullptr;
    };
    std::string out;
    const int code = RunGame(dir,
        "expect state None\n"
        "play\n"
        "expect state Play\n"
        "expect text levelName LEVEL 1\n"
        "reward grant\n"
        "button btnSkip\n"
        "wait 5.5\n"
        "expect text levelName LEVEL 2\n"
        "expect pref LastLevelKey 2\n"
        "expect pref CurrentLevelKey 2\n"
        "button btnBack\n"
        "wait 1.1\n"
        "expect state None\n"
        "expect shown ItemLevel_2\n"
        "expect log BackButtonClick\n"
        "button btnBackHome\n"
        "wait 1.1\n"
        "expect shown btnPlay\n"
        "level 3\n"
        "expect nowin for 0.5\n"
        "tap Win\n"
        "expect win within 3\n"
        "expect sound win\n"
        "wait 0.6\n"
        "button buttonShare\n"
        "wait 0.2\n"
        "expect log Share: Fumewick\n"
        "wait 0.5\n"
        "button buttonNext\n"
        "wait 1.1\n"
        "expect text levelName LEVEL 4\n"
        "expect state Play\n"
        "expect event LevelLoaded_04\n", out);
    EXPECT_EQ(code, 0) << out;
    EXPECT_TRUE(fs::exists(dir.path / "data" / "cache" / "shared img.png"));
}

// The player leaves during a level and comes back: the ad network and the music hear the
// pause and the resume once each, however often the front-end reports them.
TEST(Playthrough, PauseAndResumeReachTheAdNetworkAndTheMusic) {
    TempDir dir;
    game::GameController::levelTemplateProvider = [](int id) -> fw::Node* {
        return id == 1 ? fw::Resources::Load("Levels/StandIn") : nullptr;
    };
    std::string out;
    const int code = RunGame(dir,
        "play\n"
        "wait 1\n"
        "pause\n"
        "pause\n"
        "expect log Ads: the network is paused\n"
        "expect log Sound: music paused: music_level\n"
        "wait 3\n"
        "resume\n"
        "resume\n"
        "expect log Ads: the network resumed\n"
        "expect log Sound: music resumed: music_level\n", out);
    EXPECT_EQ(code, 0) << out;
    int count = 0;
    for (const std::string& line : fw::Log::Lines())
        for (const char* heard : {"Ads: the network is paused", "Ads: the network resumed",
                                  "Sound: music paused", "Sound: music resumed"})
            if (line.find(heard) != std::string::npos) ++count;
    EXPECT_EQ(count, 4);
}

// The shared picture shows the win as it was: level 3's apple, let fall just before the win,
// stays where it was and the kid holds his pose, whether Share is pressed at once, 3.7 s or
// 8 s later (the kid's hop lasts 1.6 s: 8 s is a whole number of hops, 3.7 s is not).
TEST(Playthrough, LevelThreeSharedPictureIsTheSameAtOnceAndEightSecondsLater) {
    std::vector<std::vector<uint8_t>> pictures;
    for (const char* wait : {"0.6", "4.3", "8.6"}) {
        SCOPED_TRACE(wait);
        TempDir dir;
        std::string out;
        ASSERT_EQ(RunGame(dir,
                          std::string("level 3\ntap Apple\nexpect win within 3\nwait ") + wait +
                              "\nbutton buttonShare\nwait 0.3\nexpect log Share: Fumewick\n",
                          out),
                  0)
            << out;
        SDL_Surface* png = IMG_Load((dir.path / "data" / "cache" / "shared img.png").c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(png);
        ASSERT_NE(rgba, nullptr);
        const auto* px = static_cast<const uint8_t*>(rgba->pixels);
        pictures.emplace_back(px, px + static_cast<size_t>(rgba->pitch) * rgba->h);
        SDL_FreeSurface(rgba);
    }
    for (size_t later : {1u, 2u}) {
        ASSERT_EQ(pictures[0].size(), pictures[later].size());
        size_t differing = 0;
        for (size_t i = 0; i < pictures[0].size(); ++i)
            differing += pictures[0][i] != pictures[later][i];
        EXPECT_EQ(differing, 0u) << "bytes that differ from the first picture in picture " << later;
    }
}

// "expect nowin" fails once the level has been won since it was opened, however far off its
// popup still is: the win check's popup opens 2.5 s after the win, a character's seconds after
// its reaction begins. A later level starts clean.
TEST(Playthrough, ExpectNoWinSeesAWinBeforeItsPopup) {
    fw::Harness::RegisterStatement("cheer", [](fw::Harness&, const fw::ScriptStatement&, std::string&) {
        game::Player::_boolPlayer = true;  // what a solved step raises for the character
        return true;
    });
    struct Case {
        const char* script;
        const char* seen;  // "" when the script passes
    };
    const Case cases[] = {
        {"level 3\ntap Win\nexpect nowin for 1\n", "already been won since it was opened"},
        {"level 3\ntap Win\nwait 0.5\nexpect nowin for 0.1\n", "already been won"},
        {"level 4\ncheer\nexpect nowin for 0.5\n", "the level was won"},
        {"level 3\ntap Win\nexpect win\nlevel 5\nexpect nowin for 0.5\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TempDir dir;
        std::string out;
        game::GameController::levelTemplateProvider = [](int id) -> fw::Node* {
            if (id == 4) return fw::Resources::Load("Levels/Fixture_Character");
            return id <= 2 ? fw::Resources::Load("Levels/StandIn")
                           : fw::Resources::Load("Levels/Fixture_LevelBase");
        };
        const int code = RunGame(dir, c.script, out);
        if (*c.seen) {
            EXPECT_EQ(code, 1) << out;
            EXPECT_NE(out.find(c.seen), std::string::npos) << out;
        } else {
            EXPECT_EQ(code, 0) << out;
        }
    }
    fw::Harness::UnregisterStatement("cheer");
}
