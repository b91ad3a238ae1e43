// The random-play mode: the same seed plays the same actions, every level opens for every
// session, and the printed winning action is a harness statement.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "platform/app/App.h"
#include "platform/app/Script.h"

namespace fs = std::filesystem;

namespace {

std::string Mash(const std::string& range, uint32_t seed, int& code, const std::string& runs = "3") {
    const fs::path data = fs::temp_directory_path() / ("fw_mash_" + std::to_string(getpid()));
    fw::AppOptions o;
    o.headless = true;
    o.fresh = true;
    o.unlockAll = true;
    o.dataDir = data.string();
    o.seed = seed;
    o.seedGiven = true;
    o.extra = {{"--mash", range}, {"--runs", runs}, {"--actions", "12"}};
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

TEST(Mash, SameSeedSameSessionsAndWinningActionsAreStatements) {
    int code = -1;
    const std::string first = Mash("62-64", 11, code);
    EXPECT_EQ(code, 0) << first;
    EXPECT_EQ(Plays(Mash("62-64", 11, code)), Plays(first));
    EXPECT_NE(Plays(Mash("62-64", 12, code)), Plays(first));
    for (int n : {62, 63, 64}) EXPECT_NE(first.find("level  " + std::to_string(n) + "  won "), std::string::npos) << first;
    EXPECT_NE(first.find("mash 62-64: 3 sessions of up to 12 actions per level, seed 11: "), std::string::npos) << first;
    // Level 63 is won by nearly any swipe: its winning actions parse as harness statements.
    const std::regex won(R"(s\d+ a\d+: ([^\n]*?)(?=  s\d+ a\d+: |\n))");
    int parsed = 0;
    for (std::sregex_iterator it(first.begin(), first.end(), won), end; it != end; ++it) {
        fw::Script script;
        std::string error;
        EXPECT_TRUE(fw::Script::Parse((*it)[1].str(), "won", script, error)) << error;
        ++parsed;
    }
    EXPECT_GT(parsed, 0) << first;
}

TEST(Mash, BadRangesAndCountsAreRefused) {
    int code = -1;
    EXPECT_NE(Mash("0-3", 1, code).find("not a level range"), std::string::npos);
    EXPECT_EQ(code, 2);
    EXPECT_NE(Mash("5", 1, code, "0").find("--runs takes a count"), std::string::npos);
    EXPECT_EQ(code, 2);
}
