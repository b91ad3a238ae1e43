/*
 * Small English and German tables are built as text, parsed, and used to test the three layers in
 * turn: parsing, checking translations against English, and looking texts up. Each translated line
 * carries a fingerprint of the English text it was made from, which is how the checker notices
 * that the English has changed since. Lookups go through Strings, whose tables, language and
 * platform locale are shared by the whole process, so its fixture sets the tables and resets all
 * three afterwards.
 */
#include "platform/text/Strings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using fw::Strings;

std::string Fp(const char* english) { return fw::TextFingerprint(english); }

// An English table and a German one that translates it line for line.
std::vector<fw::StringTable> Tables(const std::string& de) {
    // The doubled backslash puts a backslash and an n into the table text, and the parser turns
    // them into a line break. Fingerprints are taken of the parsed text, so GoodGerman passes Fp a
    // real line break.
    const std::string en =
        "# texts\n"
        "language.name = English\n"
        "home.play = PLAY\n"
        "hud.level = LEVEL {n}\n"
        "level.1.riddle = Two lines\\nof text\n";
    return {fw::ParseStringTable("en", en, "en.txt"), fw::ParseStringTable("de", de, "de.txt")};
}

// Fingerprints are computed here, not typed in, so they follow the English texts above. The
// language name has none and still passes the check.
std::string GoodGerman() {
    return "language.name = Deutsch\n"
           "home.play [" + Fp("PLAY") + "] = SPIELEN\n"
           "hud.level [" + Fp("LEVEL {n}") + "] = LEVEL {n}\n"
           "level.1.riddle [" + Fp("Two lines\nof text") + "] = Zwei Zeilen\\nText\n";
}

// For tests where several faults are expected, so they don't depend on the order of the list.
bool AnyContains(const std::vector<std::string>& faults, const std::string& part) {
    for (const auto& f : faults)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

TEST(StringTable, ParsesIdsFingerprintsAndEscapes) {
    auto t = fw::ParseStringTable("de", GoodGerman() + "\n# end\nempty.text =\n", "de.txt");
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(t.errors.empty()) << t.errors.front();
    ASSERT_NE(t.Find("level.1.riddle"), nullptr);
    EXPECT_EQ(t.Find("level.1.riddle")->text, "Zwei Zeilen\nText");
    EXPECT_EQ(t.Find("home.play")->fingerprint, Fp("PLAY"));
    // Lines count from 1, and language.name is the first.
    EXPECT_EQ(t.Find("home.play")->line, 2);
    // An id with nothing after the equals sign is a valid entry with empty text, not an error.
    EXPECT_EQ(t.Find("empty.text")->text, "");
    EXPECT_EQ(t.Name(), "Deutsch");
}

TEST(StringTable, NamesEveryUnreadableLine) {
    auto t = fw::ParseStringTable("de",
                                  "no equals sign\n"
                                  "Bad.Id = x\n"
                                  "a.b [123] = short fingerprint\n"
                                  "a.c = back\\slash\n"
                                  "a.d = one\n"
                                  "a.d = twice\n",
                                  "de.txt");
    // Six lines give five errors, in line order: the first a.d is fine, and its repeat is reported
    // with the line it first stood on. The ASSERT guards the indexing below.
    ASSERT_EQ(t.errors.size(), 5u);
    EXPECT_NE(t.errors[0].find("de.txt:1:"), std::string::npos);
    EXPECT_NE(t.errors[1].find("'Bad.Id' is not an id"), std::string::npos);
    EXPECT_NE(t.errors[2].find("fingerprint"), std::string::npos);
    EXPECT_NE(t.errors[3].find("backslash"), std::string::npos);
    EXPECT_NE(t.errors[4].find("twice (first on line 5)"), std::string::npos);
}

TEST(StringTableCheck, CleanTablesPass) {
    auto faults = fw::CheckStringTables(Tables(GoodGerman()));
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(StringTableCheck, FindsMissingStaleAndExtraEntriesAndLostPlaceholders) {
    // Four faults come from this table: one stale entry, one lost placeholder, one id unknown to
    // English, and level.1.riddle, which is left out. The missing entry has no line number, as
    // there is no line to point at.
    std::string de = "language.name = Deutsch\n"
                     "home.play [" + Fp("PLAY NOW") + "] = SPIELEN\n"  // older English
                     "hud.level [" + Fp("LEVEL {n}") + "] = STUFE\n"  // {n} lost
                     "level.9.riddle [" + Fp("x") + "] = y\n";         // not in English
    auto faults = fw::CheckStringTables(Tables(de));
    EXPECT_EQ(faults.size(), 4u);
    EXPECT_TRUE(AnyContains(faults, "de.txt:2: 'home.play' translates an older English text; the "
                                    "English is now \"PLAY\""));
    // The fault also quotes the current fingerprint, ready to go into the table once the text is
    // translated again.
    EXPECT_TRUE(AnyContains(faults, "[" + Fp("PLAY") + "]"));
    EXPECT_TRUE(AnyContains(faults, "'hud.level' has the placeholders none where English has {n}"));
    EXPECT_TRUE(AnyContains(faults, "de.txt: 'level.1.riddle' is missing"));
    EXPECT_TRUE(AnyContains(faults, "de.txt:4: 'level.9.riddle' is not in en.txt"));
}

TEST(StringTableCheck, ATranslationWithoutFingerprintIsAFault) {
    std::string de = GoodGerman();
    // The 11 characters are the space, the two brackets and a fingerprint of 8. The rest of the
    // line stays valid, so this is the only fault.
    de.replace(de.find(" [" + Fp("PLAY") + "]"), 11, "");
    auto faults = fw::CheckStringTables(Tables(de));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("'home.play' needs the fingerprint"), std::string::npos) << faults[0];
}

TEST(Placeholders, AreFoundAndFilled) {
    // The result is sorted and keeps repeats, so {n} used twice differs from {n} used once.
    EXPECT_EQ(fw::Placeholders("{n} / {total} {n}"), (std::vector<std::string>{"{n}", "{n}", "{total}"}));
    // Empty braces, a space inside the braces and braces that never close are plain text.
    EXPECT_TRUE(fw::Placeholders("{} { n} {{").empty());
    // A placeholder without a value stays as it is.
    EXPECT_EQ(fw::FillPlaceholders("LEVEL {n} {x}", {{"n", "12"}}), "LEVEL 12 {x}");
}

class StringsLookup : public ::testing::Test {
protected:
    void SetUp() override { Strings::SetTables(Tables(GoodGerman() + "extra.only [00000000] = x\n")); }
    // The platform locale has to go too, because SystemLanguage prefers it to the environment and
    // would carry it into other tests.
    void TearDown() override {
        Strings::SetLanguage("en");
        Strings::Clear();
        Strings::SetPlatformLocale("");
    }
};

TEST_F(StringsLookup, SwitchesLanguageAtOnceAndFallsBackToEnglish) {
    EXPECT_EQ(Strings::Get("home.play"), "PLAY");
    // The number itself doesn't matter; a change in it shows that texts fetched earlier may be out
    // of date.
    uint32_t gen = Strings::Generation();
    EXPECT_TRUE(Strings::SetLanguage("de"));
    EXPECT_NE(Strings::Generation(), gen);
    EXPECT_EQ(Strings::Get("home.play"), "SPIELEN");
    EXPECT_EQ(Strings::Get("hud.level", {{"n", "7"}}), "LEVEL 7");
    // An unknown language is refused and the current one stays.
    EXPECT_FALSE(Strings::SetLanguage("xx"));
    EXPECT_EQ(Strings::Language(), "de");
    // Not in German: English; in no table: the fallback.
    Strings::SetTables({fw::ParseStringTable("en", "language.name = English\nonly.en = E\n", "en.txt"),
                        fw::ParseStringTable("de", "language.name = Deutsch\n", "de.txt")});
    EXPECT_EQ(Strings::Get("only.en"), "E");
    EXPECT_EQ(Strings::Get("nowhere", {}, "fallback"), "fallback");
}

TEST_F(StringsLookup, MatchesLocalesToTables) {
    // Tables without any text are enough, since matching goes by their language codes.
    Strings::SetTables({fw::ParseStringTable("en", "", "en.txt"), fw::ParseStringTable("de", "", "de.txt"),
                        fw::ParseStringTable("pt-BR", "", "pt-BR.txt")});
    // Encoding and @ suffixes are dropped, and case and the choice of _ or - don't matter. A
    // region without its own table takes another of the same language, so pt_PT gets pt-BR. C,
    // POSIX and languages without a table give an empty string.
    struct Case {
        const char* locale;
        const char* want;
    } cases[] = {{"de_DE.UTF-8", "de"}, {"de_AT@euro", "de"}, {"pt_BR.utf8", "pt-BR"},
                 {"pt_PT", "pt-BR"},    {"pt-br", "pt-BR"},   {"en-US", "en"},
                 {"C", ""},             {"POSIX", ""},        {"ja_JP.UTF-8", ""}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(Strings::MatchLocale(c.locale), c.want) << c.locale;
}

TEST_F(StringsLookup, SystemLanguageReadsLcAllThenLcMessagesThenLang) {
    // A nullptr stands for an unset variable. An empty one is passed over in the same way, as the
    // second row shows: LC_ALL is "" and LC_MESSAGES decides.
    struct Env {
        const char *all, *messages, *lang, *want;
    } cases[] = {{"de_DE.UTF-8", "fr_FR", "fr_FR", "de"},
                 {"", "de_CH", "fr_FR", "de"},
                 {nullptr, nullptr, "de_DE.UTF-8", "de"},
                 {"C.UTF-8", nullptr, "de_DE", "en"},  // LC_ALL wins, and C is English
                 {nullptr, nullptr, "ja_JP", "en"},
                 {nullptr, nullptr, nullptr, "en"}};
    // Copies are kept because setenv and unsetenv may invalidate the pointers getenv returned.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
    auto put = [](const char* name, const char* v) {
        if (v) setenv(name, v, 1);
        else unsetenv(name);
    };
    for (const auto& c : cases) {
        put("LC_ALL", c.all);
        put("LC_MESSAGES", c.messages);
        put("LANG", c.lang);
        EXPECT_EQ(Strings::SystemLanguage(), c.want) << (c.lang ? c.lang : "-");
    }
    // The browser's language, when the platform reports one, comes first.
    Strings::SetPlatformLocale("de-DE");
    // The last case left all three variables unset, which alone would give "en", so this answer
    // has to come from the platform locale.
    EXPECT_EQ(Strings::SystemLanguage(), "de");
    // Variables that were unset at the start are not in saved, so all three are cleared before the
    // old values go back.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    for (const auto& [name, v] : saved) setenv(name.c_str(), v.c_str(), 1);
}

}  // namespace
