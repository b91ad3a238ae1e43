// Strings: every text a player reads, one table per language under <assets>/strings/.
//
// A table is a plain UTF-8 file, one text a line, sorted by id so a change is a one-line diff:
//
//   # a comment
//   home.play = PLAY                              (en.txt, the source table)
//   home.play [5c0e3a1f] = SPIELEN                (any other table)
//
// An id is lower case letters, digits, '.', '_' and '-'. In a text "\n" is a line break, "\\"
// a backslash, and {name} a placeholder the game fills in ("LEVEL {n}"). A translated line
// carries, in brackets, the fingerprint of the English text it translates (TextFingerprint):
// when the English changes, the fingerprint no longer matches and the table check names the
// line, so whoever rewrites a riddle is told which languages to update. "language.name" is
// each table's own name for its language (no fingerprint needed).
//
// The current language is chosen once at start-up (the system locale, a stored setting) and
// may change at any moment: Generation() moves on, and labels showing a text id pick the new
// text at their next draw. A text missing from the current table falls back to English.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

struct StringEntry {
    std::string text;
    std::string fingerprint;  // of the English text translated; empty in en.txt
    int line = 0;             // 1-based line in the file
};

struct StringTable {
    std::string code;  // "en", "pt-BR"
    std::string file;  // where it was read from (for messages)
    std::map<std::string, StringEntry, std::less<>> entries;
    std::vector<std::string> errors;  // "file:line: why", one per unreadable line

    const StringEntry* Find(std::string_view id) const;
    // The table's own name of its language ("Deutsch"), or the code.
    std::string Name() const;
};

using TextArgs = std::vector<std::pair<std::string, std::string>>;  // placeholder -> value

// Parses a table's text; code and file only label it and its faults.
StringTable ParseStringTable(const std::string& code, const std::string& text,
                             const std::string& file);
// Eight hex digits identifying an English text (FNV-1a of its UTF-8 bytes).
std::string TextFingerprint(std::string_view text);
// The placeholders of a text, sorted, each with its braces ("{n}").
std::vector<std::string> Placeholders(std::string_view text);
// The text with each {name} of args replaced by its value; other braces are left alone.
std::string FillPlaceholders(std::string_view text, const TextArgs& args);
// Faults of a set of tables against the English one: unreadable lines, ids missing from a
// translation or unknown to English, translations of an older English text (fingerprint),
// placeholders lost or added, a table without its language.name. Each names file and line.
std::vector<std::string> CheckStringTables(const std::vector<StringTable>& tables);
// The language part of a locale name, normalised: "pt_BR.UTF-8" -> "pt-BR", "de_AT@euro" ->
// "de-AT", "tr" -> "tr"; "C", "POSIX" and empty give "".
std::string NormaliseLocale(std::string_view locale);

class Strings {
public:
    static constexpr const char* kSource = "en";
    static constexpr const char* kLanguageNameId = "language.name";

    // Reads every "<code>.txt" under dir (en.txt must be there). Faults are logged and kept in
    // each table's errors; returns false when en.txt is missing or any line was unreadable.
    // The current language stays if the new tables have it, else becomes English.
    static bool Load(const std::string& dir);
    // Puts tables in place directly (tests).
    static void SetTables(std::vector<StringTable> tables);
    // Drops every table: lookups find nothing (labels keep their template text).
    static void Clear();
    static bool Loaded();
    // The tables, English first, then by code.
    static const std::vector<StringTable>& Tables();
    static const StringTable* Table(std::string_view code);

    // The language shown ("en" until another is set).
    static const std::string& Language();
    // Switches to a loaded language at once; false (nothing changes) for an unknown code.
    static bool SetLanguage(std::string_view code);
    // Moves on every time the texts may have changed (a load, a language switch).
    static uint32_t Generation();

    // The text of id in the current language, else in English, else null. "id@code" is the
    // text of that one table whatever the language shown (a language list shows each
    // language's own name: "language.name@de").
    static const std::string* Find(std::string_view id);
    // Find with the placeholders filled, or fallback when the id is unknown.
    static std::string Get(std::string_view id, const TextArgs& args = {},
                           std::string_view fallback = {});

    // The loaded language a locale asks for: the exact "pt-BR" table, else the first table of
    // the same language ("pt_PT" -> "pt-BR", "de_CH" -> "de"); "" when none fits.
    static std::string MatchLocale(std::string_view locale);
    // The language of the system: the locale the platform reported (SetPlatformLocale: the
    // browser's language), else LC_ALL, else LC_MESSAGES, else LANG (the first one set and
    // not empty), matched against the loaded tables; English when nothing fits.
    static std::string SystemLanguage();
    // A locale the platform knows better than the environment ("pt-BR" from the browser);
    // empty forgets it.
    static void SetPlatformLocale(const std::string& locale);
};

// A text the code shows in a label by id, declared once at namespace scope next to the code
// that shows it. shownIn names the template label that shows it ("ui/WinPopup:Container/
// Ribbon/tittleText"), so the table check measures the text of every language in that box.
class CodeText {
public:
    CodeText(const char* id, const char* shownIn);
    CodeText(const CodeText&) = delete;
    CodeText& operator=(const CodeText&) = delete;

    const char* id() const { return id_; }
    const char* shownIn() const { return shownIn_; }
    // The text in the current language, placeholders filled.
    std::string Get(const TextArgs& args = {}) const { return Strings::Get(id_, args, id_); }

    // Every declared code text, in declaration order.
    static const std::vector<const CodeText*>& All();

private:
    static std::vector<const CodeText*>& List();
    const char* id_;
    const char* shownIn_;
};

}  // namespace fw
