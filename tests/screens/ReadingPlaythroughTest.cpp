// The game for every reader, headless through real input: it starts in the system's language,
// the reading card switches language, text size and contrast at once and stores them (a later
// run keeps the choice over the system's), and the sound cues that mean something show with
// the sound off.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>

#include "platform/text/Strings.h"
#include "platform/ui/ReadingStyle.h"
#include "tests/screens/GameRun.h"

using gametest::RunGame;
using gametest::TempDir;

namespace {

// Sets the locale variables for one test and puts them back after it.
struct Locale {
    std::map<std::string, std::string> saved;
    explicit Locale(const char* lang) {
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* old = getenv(v)) saved[v] = old;
            unsetenv(v);
        }
        setenv("LANG", lang, 1);
    }
    ~Locale() {
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
        for (auto& [k, v] : saved) setenv(k.c_str(), v.c_str(), 1);
        fw::Strings::SetLanguage("en");
        fw::ReadingStyle::SetTextScale(1);
        fw::ReadingStyle::SetHighContrast(false);
    }
};

}  // namespace

TEST(ReadingPlaythrough, StartsInTheSystemLanguageAndTheCardSwitchesEverythingAtOnce) {
    Locale locale("de_DE.UTF-8");
    TempDir dir;
    std::string out;
    int code = RunGame(dir,
        "expect text btnPlay/Label SPIELEN\n"
        "button btnSetting\n"
        "wait 0.5\n"
        "button btnReading\n"
        "wait 0.5\n"
        "expect text Card/Title Einstellungen\n"
        "button lang_ru\n"
        "wait 0.2\n"
        "expect text btnPlay/Label ИГРАТЬ\n"
        "expect text Card/Title Настройки\n"
        "expect pref LanguageKey ru\n"
        "button size_2\n"
        "button contrast_on\n"
        "wait 0.2\n"
        "expect pref TextSizeKey 2\n"
        "expect pref HighContrastKey 1\n"
        "button btnReadingDone\n"
        "wait 0.5\n"
        "expect hidden ReadingPanel/Card\n"
        "play\n"
        "wait 1\n"
        "expect text levelName УРОВЕНЬ 1\n",
        out);
    EXPECT_EQ(code, 0) << out;
    EXPECT_FLOAT_EQ(fw::ReadingStyle::TextScale(), 1.4f);
    EXPECT_TRUE(fw::ReadingStyle::HighContrast());

    // A later run: the stored choice wins over the system's language.
    code = RunGame(dir, "expect text btnPlay/Label ИГРАТЬ\n", out, false);
    EXPECT_EQ(code, 0) << out;
}

TEST(ReadingPlaythrough, AnUnknownSystemLanguageFallsBackToEnglish) {
    Locale locale("ja_JP.UTF-8");
    TempDir dir;
    std::string out;
    EXPECT_EQ(RunGame(dir, "expect text btnPlay/Label PLAY\n", out), 0) << out;
}

TEST(ReadingPlaythrough, SoundCuesShowWithTheSoundOff) {
    Locale locale("C.UTF-8");
    TempDir dir;
    std::string out;
    int code = RunGame(dir,
        "button btnSetting\n"
        "wait 0.5\n"
        "button btnSound\n"
        "wait 0.3\n"
        "expect pref SoundKey 0\n"
        // A wrong drop: the fail sound is off, its cross shows where the finger let go.
        "level 4\n"
        "drag Bone -> Bunny\n"
        "wait 0.05\n"
        "expect shown Cross\n"
        "wait 1\n"
        "expect hidden Cross\n"
        // Taps in a row on the ladder are counted where the tap sound would be.
        "level 7\n"
        "tap Ladder\n"
        "wait 0.3\n"
        "expect hidden Counter\n"
        "tap Ladder\n"
        "wait 0.1\n"
        "expect text Counter/Label ×2\n"
        "wait 1.5\n"
        "expect hidden Counter\n"
        // The count goes on as the level's does: the third wobble, and the kid climbs.
        "tap Ladder\n"
        "wait 0.1\n"
        "expect text Counter/Label ×3\n",
        out);
    EXPECT_EQ(code, 0) << out;
}
