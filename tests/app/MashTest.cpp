// The random-play mode: the same seed plays the same actions, a level alike alone and inside a
// range, every level opens for every session, the printed winning action is a harness
// statement, and the check (--max-wins, --allow) fails on levels won too often.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "platform/app/App.h"
#include "platform/app/Script.h"
#include "app/Mash.h"
#include "screens/GameController.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

std::string Mash(const std::string& range, uint32_t seed, int& code, const std::string& runs = "3",
                 const std::map<std::string, std::string>& more = {}) {
    const fs::path data = fs::temp_directory_path() / ("fw_mash_" + std::to_string(getpid()));
    fw::AppOptions o;
    o.headless = true;
    o.fresh = true;
    o.unlockAll = true;
    o.dataDir = data.string();
    o.seed = seed;
    o.seedGiven = true;
    o.extra = {{"--mash", range}, {"--runs", runs}, {"--actions", "12"}};
    for (const auto& kv : more) o.extra.push_back(kv);
    testing::internal::CaptureStdout();
    {
        fw::App app;
        code = app.Run(o);
    }
    std::string out = testing::internal::GetCapturedStdout();
    std::error_code ec;
    fs::remove_all(data, ec);
    return out;
}

// The output without the summary's run time.
std::string Plays(const std::string& out) { return out.substr(0, out.rfind(", ")); }

}  // namespace

TEST(Mash, SameSeedSameSessions) {
    int code = -1;
    const std::string first = Mash("62-64", 11, code);
    EXPECT_EQ(code, 0) << first;
    EXPECT_EQ(Plays(Mash("62-64", 11, code)), Plays(first));
    EXPECT_NE(Plays(Mash("62-64", 12, code)), Plays(first));
    for (int n : {62, 63, 64}) EXPECT_NE(first.find("level  " + std::to_string(n) + "  won "), std::string::npos) << first;
    EXPECT_NE(first.find("mash 62-64: 3 sessions of up to 12 actions per level, seed 11: "), std::string::npos) << first;
}

TEST(Mash, BadRangesAndCountsAreRefused) {
    int code = -1;
    EXPECT_NE(Mash("0-3", 1, code).find("not a level range"), std::string::npos);
    EXPECT_EQ(code, 2);
    EXPECT_NE(Mash("5", 1, code, "0").find("--runs takes a count"), std::string::npos);
    EXPECT_EQ(code, 2);
}

// The printed winning actions ("s2 a5: tap 10,-300") that parse as harness statements; a
// failing parse is reported.
static int WinningActionsThatParse(const std::string& out) {
    const std::regex won(R"(s\d+ a\d+: ([^\n]*?)(?=  s\d+ a\d+: |\n))");
    int parsed = 0;
    for (std::sregex_iterator it(out.begin(), out.end(), won), end; it != end; ++it) {
        fw::Script script;
        std::string error;
        EXPECT_TRUE(fw::Script::Parse((*it)[1].str(), "won", script, error)) << error;
        ++parsed;
    }
    return parsed;
}

// A level's sessions depend on the seed and its number only, not on the range around it.
TEST(Mash, ALevelPlaysAloneAsInsideARange) {
    int code = -1;
    const std::string range = Mash("61-64", 5, code), alone = Mash("63", 5, code);
    auto line = [](const std::string& out) {
        const size_t at = out.find("level  63 ");
        return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
    };
    EXPECT_FALSE(line(alone).empty()) << alone;
    EXPECT_EQ(line(range), line(alone));
}

TEST(Mash, AllowanceFileIsShortAndGivesReasons) {
    struct Case {
        const char* text;
        const char* error;  // "" when it parses
    };
    const Case cases[] = {
        {"# tutorials\n3  the first tap: the apple is all there is\n\n1\tthe first cut\n", ""},
        {"", ""},
        {"3\n", "line 1: level 3 has no reason"},
        {"3 one\n3 two\n", "line 2: level 3 is listed twice"},
        {"301 too far\n", "line 1: \"301\" is not a level number"},
        {"1-3 a range\n", "line 1: \"1-3\" is not a level number"},
        {"1 a\n2 a\n3 a\n4 a\n5 a\n6 a\n7 a\n8 a\n9 a\n10 a\n11 a\n", "line 11: more than 10 levels"},
    };
    for (const Case& c : cases) {
        std::map<int, std::string> allowed;
        std::string error;
        EXPECT_EQ(game::ParseMashAllowance(c.text, allowed, error), !*c.error) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::map<int, std::string> allowed;
    std::string error;
    ASSERT_TRUE(game::ParseMashAllowance("3  the first tap\n 1 the cut \n", allowed, error));
    EXPECT_EQ(allowed, (std::map<int, std::string>{{1, "the cut"}, {3, "the first tap"}}));
}

// The check fails on a level won in more sessions than allowed, unless the allowance file
// lists it. The fixture level is won by a tap on its large Win button; its winning actions
// are printed as harness statements.
TEST(Mash, CheckFailsOnALevelWonTooOftenUnlessAllowed) {
    const fs::path allow = fs::temp_directory_path() / ("fw_mash_allow_" + std::to_string(getpid()));
    std::ofstream(allow) << "5  a fixture whose button is the whole answer\n";
    struct Case {
        std::map<std::string, std::string> more;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {{{"--max-wins", "0"}}, 1, "mash check FAILED: won in more than 0 of 6 sessions: 5"},
        {{{"--max-wins", "0"}, {"--allow", allow.string()}}, 0, "allowed to be won in more than 0 sessions: 5"},
        {{{"--max-wins", "6"}}, 0, "mash check passed"},
        {{{"--max-wins", "-1"}}, 2, "--max-wins takes a count"},
        {{{"--max-wins", "0"}, {"--allow", "/nonexistent/allow.txt"}}, 2, "allowance file"},
    };
    for (const Case& c : cases) {
        game::GameController::levelTemplateProvider = [](int) { return fw::Resources::Load("Levels/Fixture_LevelBase"); };
        int code = -1;
        const std::string out = Mash("5", 3, code, "6", c.more);
        game::GameController::levelTemplateProvider = nullptr;
        EXPECT_EQ(code, c.code) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        if (c.code == 0) EXPECT_GT(WinningActionsThatParse(out), 0) << out;
    }
    fs::remove(allow);
}
