// Progress and settings store, level advancing, rounding and canvas matching.
#include <gtest/gtest.h>

#include <climits>

#include "screens/GameController.h"
#include "core/SectionSettings.h"
#include "platform/storage/Prefs.h"

using namespace game;

namespace {
// Puts an empty in-memory store in place of the process-wide one before each test, so no test sees
// another's values, and does so again afterwards to drop what the test wrote. The two aliases
// below give each suite its own name over this one fixture.
struct FreshPrefs : ::testing::Test {
    void SetUp() override { fw::Prefs::Global().OpenInMemory(); }
    void TearDown() override { fw::Prefs::Global().OpenInMemory(); }
};
using SectionSettingsTest = FreshPrefs;
using AdvanceTest = FreshPrefs;
}  // namespace

TEST_F(SectionSettingsTest, FreshInstallReadsLevelOneWithBothSwitchesOn) {
    EXPECT_EQ(SectionSettings::LastLevel(), 1);
    EXPECT_EQ(SectionSettings::CurrentLevel(), 1);
    EXPECT_TRUE(SectionSettings::MusicEnable());
    EXPECT_TRUE(SectionSettings::SoundEnable());
    EXPECT_EQ(SectionSettings::TotalLevel, 300);
}

// Each row stores through a callback instead of at once, because the loop empties the store before
// running it. Columns the row did not touch must still read their defaults: on, on, 1, 1.
TEST_F(SectionSettingsTest, StoredValuesAndValuesOfTheWrongTypeReadAsTheRulesSay) {
    auto& p = fw::Prefs::Global();
    struct Case {
        const char* what;
        std::function<void()> store;
        bool music, sound;
        int last, current;
    } cases[] = {
        {"switch stored as 2 reads off", [&] { p.SetInt("MusicKey", 2); }, false, true, 1, 1},
        {"switch stored as 0 reads off", [&] { p.SetInt("SoundKey", 0); }, true, false, 1, 1},
        {"switch stored as text reads its default", [&] { p.SetString("MusicKey", "0"); }, true, true, 1, 1},
        {"level stored as text reads its default", [&] { p.SetString("LastLevelKey", "7"); }, true, true, 1, 1},
        {"level stored as float reads its default", [&] { p.SetFloat("LastLevelKey", 7.5f); }, true, true, 1, 1},
        {"current follows last while unset", [&] { p.SetInt("LastLevelKey", 7); }, true, true, 7, 7},
        {"current of the wrong type follows last",
         [&] { p.SetInt("LastLevelKey", 4); p.SetString("CurrentLevelKey", "x"); }, true, true, 4, 4},
    };
    for (const Case& c : cases) {
        // Without this reset a row would inherit earlier keys; the level 7 of one row would leak
        // into the next.
        p.OpenInMemory();
        c.store();
        EXPECT_EQ(SectionSettings::MusicEnable(), c.music) << c.what;
        EXPECT_EQ(SectionSettings::SoundEnable(), c.sound) << c.what;
        EXPECT_EQ(SectionSettings::LastLevel(), c.last) << c.what;
        EXPECT_EQ(SectionSettings::CurrentLevel(), c.current) << c.what;
    }
}

TEST_F(SectionSettingsTest, WritesGoThroughAndCurrentStopsFollowingOnceWritten) {
    SectionSettings::SetLastLevel(7);
    EXPECT_EQ(SectionSettings::CurrentLevel(), 7);
    // Writes the value that is already being read, yet it matters: the key now exists, so raising
    // the last level to 9 leaves the current one at 7.
    SectionSettings::SetCurrentLevel(7);
    SectionSettings::SetLastLevel(9);
    EXPECT_EQ(SectionSettings::CurrentLevel(), 7);
    SectionSettings::SetMusicEnable(false);
    SectionSettings::SetSoundEnable(true);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(fw::Prefs::Global().GetInt("MusicKey", -1), 0);
    EXPECT_EQ(fw::Prefs::Global().GetInt("SoundKey", -1), 1);
    EXPECT_EQ(fw::Prefs::Global().GetInt("CurrentLevelKey", -1), 7);
}

// From 4 with the frontier at 9, the next level is 5 and the frontier stays 9. Results stay within
// 0 to 300, even at the int limits.
TEST_F(AdvanceTest, NextLevelRaisesTheFrontierOnlyAndClampsAtTheLastLevel) {
    struct Case {
        int id, last, wantNext, wantLast;
    } cases[] = {
        {7, 7, 8, 8},        // won at the frontier
        {4, 7, 5, 7},        // a replay does not raise it
        {4, 9, 5, 9},        // a skip below the frontier
        {299, 299, 300, 300},
        {300, 300, 300, 300},  // skip from 300 reloads 300
        {INT_MAX, INT_MAX, 300, 300},  // a stored level at the int limit does not wrap
        {INT_MIN, INT_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        fw::Prefs::Global().OpenInMemory();
        SectionSettings::SetLastLevel(c.last);
        EXPECT_EQ(GameController::AdvanceFrom(c.id), c.wantNext) << c.id << "/" << c.last;
        EXPECT_EQ(SectionSettings::LastLevel(), c.wantLast) << c.id << "/" << c.last;
        // In the replay row the current level must read 5 while the last stays 7, so it has to be
        // stored itself and not merely follow.
        EXPECT_EQ(SectionSettings::CurrentLevel(), c.wantNext) << c.id << "/" << c.last;
    }
}

TEST(GameControllerRound, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        int digits;
        float want;
    } cases[] = {
        {0.125f, 2, 0.12f}, {0.375f, 2, 0.38f}, {0.5625f, 2, 0.56f}, {0.46f, 2, 0.46f},
        {0.75f, 2, 0.75f},  {-0.125f, 2, -0.12f}, {2.5f, 0, 2.f},   {3.5f, 0, 4.f},
        {-2.5f, 0, -2.f},   {0.3333f, 2, 0.33f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameController::Round(c.value, c.digits), c.want) << c.value;
}
