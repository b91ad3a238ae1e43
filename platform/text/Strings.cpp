/*
 * Turns "id = text" files into tables, checks translations against the English table and answers
 * text lookups from one shared state. Load parses the .txt files of a directory and hands them to
 * SetTables, which sorts them, keeps or resets the language and moves the generation on. Find
 * looks in the current language first and in English second, and Get fills the placeholders in
 * what it found. Pointers and references from Find, Table and Tables lead into that state, so they
 * go stale at the next SetTables, Load or Clear.
 */
#include "platform/text/Strings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

struct State {
    std::vector<StringTable> tables;
    std::string language = Strings::kSource;
    std::string platformLocale;
    uint32_t generation = 1;
};

// Built on first use, so the state is ready even when another file's static constructor asks for a
// text.
State& S() {
    static State s;
    return s;
}

// Plain ASCII ranges, independent of the C locale; the bytes of a multi-byte UTF-8 character fall
// outside them.
bool IdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

// The result is a view into the caller's text. '\r' is dropped at the end because Load reads in
// binary mode, where CRLF files keep it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// "\n" -> line break, "\\" -> backslash; false on any other escape.
bool Unescape(std::string_view in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        if (i + 1 >= in.size()) return false;
        // Stepping over the escaped character here keeps it from being read again: two backslashes
        // and an n give a backslash and an n, not a line break.
        char e = in[++i];
        if (e == 'n') out += '\n';
        else if (e == '\\') out += '\\';
        else return false;
    }
    return true;
}

std::string Lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// The match is exact, case included. The pointer leads into the vector given, so it lasts until
// that vector changes.
const StringTable* FindTable(const std::vector<StringTable>& tables, std::string_view code) {
    for (const auto& t : tables)
        if (t.code == code) return &t;
    return nullptr;
}

// MatchLocale takes the first table that fits, so this order decides its answer: "pt" comes before
// "pt-BR".
void SortTables(std::vector<StringTable>& tables) {
    std::stable_sort(tables.begin(), tables.end(), [](const StringTable& a, const StringTable& b) {
        bool ae = a.code == Strings::kSource, be = b.code == Strings::kSource;
        if (ae != be) return ae;
        return a.code < b.code;
    });
}

}  // namespace

const StringEntry* StringTable::Find(std::string_view id) const {
    auto it = entries.find(id);
    return it == entries.end() ? nullptr : &it->second;
}

std::string StringTable::Name() const {
    const StringEntry* e = Find(Strings::kLanguageNameId);
    return e ? e->text : code;
}

// A bad line adds a fault and is skipped, while the good lines around it still reach the table.
StringTable ParseStringTable(const std::string& code, const std::string& text,
                             const std::string& file) {
    StringTable t;
    t.code = code;
    t.file = file;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fault = [&](const std::string& why) {
        t.errors.push_back(file + ":" + std::to_string(lineNo) + ": " + why);
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // The first " = " splits the line, so a text may hold one itself: "a = b = c" is id "a"
        // with text "b = c".
        size_t eq = line.find(" = ");
        if (eq == std::string_view::npos) {
            // "id =" with nothing after it is an empty text.
            if (line.size() >= 2 && line.substr(line.size() - 2) == " =") eq = line.size() - 2;
            else {
                fault("expected 'id = text'");
                continue;
            }
        }
        std::string_view head = Trim(line.substr(0, eq));
        // For "a =" eq is 1 and eq + 3 is 4, past the line's 3 characters, where substr would
        // throw; the test gives an empty body instead.
        std::string_view body = eq + 3 <= line.size() ? Trim(line.substr(eq + 3)) : std::string_view{};
        std::string fingerprint;
        size_t br = head.find(" [");
        if (br != std::string_view::npos) {
            std::string_view fp = head.substr(br + 2);
            // Nine characters are eight digits and the closing bracket. Just this shape is tested;
            // a wrong value shows up later as a mismatch in CheckStringTables.
            if (fp.size() != 9 || fp.back() != ']') {
                fault("a fingerprint is eight hex digits in brackets");
                continue;
            }
            fingerprint = std::string(fp.substr(0, 8));
            head = Trim(head.substr(0, br));
        }
        if (head.empty() || !std::all_of(head.begin(), head.end(), IdChar)) {
            fault("'" + std::string(head) + "' is not an id (a-z, 0-9, '.', '_', '-')");
            continue;
        }
        StringEntry e;
        if (!Unescape(body, e.text)) {
            fault("only \\n and \\\\ may follow a backslash");
            continue;
        }
        e.fingerprint = std::move(fingerprint);
        e.line = lineNo;
        std::string id(head);
        // The first entry for an id stays and the later one becomes a fault. The lookup by []
        // below cannot insert, as the id is known to be there.
        if (t.entries.count(id)) {
            fault("'" + id + "' is given twice (first on line " +
                  std::to_string(t.entries[id].line) + ")");
            continue;
        }
        t.entries.emplace(std::move(id), std::move(e));
    }
    return t;
}

// The fingerprints stored in translated tables are compared with this result, so a change to the
// hash would make them all look outdated. The product wraps modulo 2^32 by design of the hash, and
// unsigned char keeps bytes above 127 from being sign-extended.
std::string TextFingerprint(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    char buf[9];
    // Zero padding keeps the length at eight, which ParseStringTable requires; the ninth byte of
    // buf is the terminator.
    std::snprintf(buf, sizeof buf, "%08x", h);
    return buf;
}

// Repeats are kept, so a text with {n} twice differs from one with {n} once. A brace that opens no
// valid name is passed over one character at a time: "{{n}" still yields "{n}", and "{}" yields
// nothing.
std::vector<std::string> Placeholders(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        size_t j = i + 1;
        while (j < text.size() && (IdChar(text[j]) || (text[j] >= 'A' && text[j] <= 'Z'))) ++j;
        if (j < text.size() && text[j] == '}' && j > i + 1) {
            out.emplace_back(text.substr(i, j - i + 1));
            i = j;
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// An unknown name copies just its "{" and the scan goes on behind it, so "{{n}" with n = 5 becomes
// "{5". Inserted values are not scanned again, and the first pair with a matching name wins.
std::string FillPlaceholders(std::string_view text, const TextArgs& args) {
    if (args.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t close = text.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view name = text.substr(i + 1, close - i - 1);
                auto it = std::find_if(args.begin(), args.end(),
                                       [&](const auto& a) { return a.first == name; });
                if (it != args.end()) {
                    out += it->second;
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

namespace {
// Line breaks are written back as \n so that a fault stays on one line.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}
std::string Joined(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : " ") + s;
    return out.empty() ? "none" : out;
}
}  // namespace

// Unreadable lines are reported first, even without an English table. Then each English id is
// looked up in the other tables, and a last pass over each translation finds ids that English
// lacks.
std::vector<std::string> CheckStringTables(const std::vector<StringTable>& tables) {
    std::vector<std::string> faults;
    const StringTable* en = FindTable(tables, Strings::kSource);
    for (const auto& t : tables) faults.insert(faults.end(), t.errors.begin(), t.errors.end());
    if (!en) {
        faults.push_back(std::string("no ") + Strings::kSource + ".txt: every other table translates it");
        return faults;
    }
    for (const auto& t : tables) {
        if (!t.Find(Strings::kLanguageNameId))
            faults.push_back(t.file + ": no " + Strings::kLanguageNameId + " (the language's own name)");
        if (&t == en) continue;
        for (const auto& [id, src] : en->entries) {
            // The language's own name differs by nature from the English one, so it is spared the
            // comparison; its absence was reported above.
            if (id == Strings::kLanguageNameId) continue;
            const StringEntry* e = t.Find(id);
            if (!e) {
                faults.push_back(t.file + ": '" + id + "' is missing (English, " + en->file + ":" +
                                 std::to_string(src.line) + ": " + Quoted(src.text) + ")");
                continue;
            }
            std::string where = t.file + ":" + std::to_string(e->line) + ": '" + id + "' ";
            std::string now = TextFingerprint(src.text);
            if (e->fingerprint.empty())
                faults.push_back(where + "needs the fingerprint of the English it translates: [" + now + "]");
            else if (e->fingerprint != now)
                faults.push_back(where + "translates an older English text; the English is now " +
                                 Quoted(src.text) + ": update the translation, then its fingerprint to [" +
                                 now + "]");
            auto want = Placeholders(src.text), got = Placeholders(e->text);
            // Both lists are sorted, so a translation may reorder its placeholders: "{a} of {b}"
            // agrees with "{b}: {a}".
            if (want != got)
                faults.push_back(where + "has the placeholders " + Joined(got) + " where English has " +
                                 Joined(want));
        }
        for (const auto& [id, e] : t.entries)
            if (id != Strings::kLanguageNameId && !en->Find(id))
                faults.push_back(t.file + ":" + std::to_string(e.line) + ": '" + id + "' is not in " +
                                 en->file);
    }
    return faults;
}

// Cuts the encoding or modifier first, then splits at the first '_' or '-'. What follows that
// separator is upper-cased as a whole, so "zh-Hans-CN" becomes "zh-HANS-CN"; a trailing separator,
// as in "de_", leaves just "de".
std::string NormaliseLocale(std::string_view locale) {
    std::string_view s = Trim(locale);
    size_t cut = s.find_first_of(".@");
    if (cut != std::string_view::npos) s = s.substr(0, cut);
    if (s.empty() || s == "C" || s == "POSIX") return "";
    size_t sep = s.find_first_of("_-");
    std::string lang = Lower(s.substr(0, sep));
    if (sep == std::string_view::npos || sep + 1 >= s.size()) return lang;
    std::string region(s.substr(sep + 1));
    for (char& c : region)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return lang + "-" + region;
}

bool Strings::Load(const std::string& dir) {
    std::vector<StringTable> tables;
    std::error_code ec;
    bool ok = true;
    // A directory that cannot be opened sets ec and ends the loop at once, which then counts as a
    // missing English table.
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); ++it) {
        if (it->path().extension() != ".txt") continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // The file name without its extension becomes the language code: "pt-BR.txt" gives
        // "pt-BR".
        tables.push_back(ParseStringTable(it->path().stem().string(), ss.str(), it->path().string()));
        for (const auto& e : tables.back().errors) {
            Log::Warning("Strings: " + e);
            ok = false;
        }
    }
    if (!FindTable(tables, kSource)) {
        Log::Warning("Strings: no " + std::string(kSource) + ".txt under " + dir +
                     "; labels keep their template texts");
        ok = false;
    }
    // The tables go in even after faults, so the readable lines are usable although Load returns
    // false.
    SetTables(std::move(tables));
    return ok;
}

// The generation moves on at each call, even if the new texts are the same. The language is
// checked against the new tables, so Clear also puts it back to English.
void Strings::SetTables(std::vector<StringTable> tables) {
    State& s = S();
    SortTables(tables);
    s.tables = std::move(tables);
    if (!FindTable(s.tables, s.language)) s.language = kSource;
    ++s.generation;
}

void Strings::Clear() { SetTables({}); }

bool Strings::Loaded() { return FindTable(S().tables, kSource) != nullptr; }

const std::vector<StringTable>& Strings::Tables() { return S().tables; }

const StringTable* Strings::Table(std::string_view code) { return FindTable(S().tables, code); }

const std::string& Strings::Language() { return S().language; }

bool Strings::SetLanguage(std::string_view code) {
    State& s = S();
    if (!FindTable(s.tables, code)) return false;
    // Choosing the language already shown leaves the generation alone, so labels have no reason to
    // fetch their texts again.
    if (s.language != code) {
        s.language = std::string(code);
        ++s.generation;
    }
    return true;
}

uint32_t Strings::Generation() { return S().generation; }

const std::string* Strings::Find(std::string_view id) {
    State& s = S();
    // '@' cannot occur in a parsed id, so it marks a table without ambiguity: "language.name@de"
    // splits into "language.name" and "de". This form has no fallback to English.
    if (size_t at = id.find('@'); at != std::string_view::npos) {
        const StringTable* t = FindTable(s.tables, id.substr(at + 1));
        const StringEntry* e = t ? t->Find(id.substr(0, at)) : nullptr;
        return e ? &e->text : nullptr;
    }
    if (const StringTable* t = FindTable(s.tables, s.language))
        if (const StringEntry* e = t->Find(id)) return &e->text;
    if (const StringTable* en = FindTable(s.tables, kSource))
        if (const StringEntry* e = en->Find(id)) return &e->text;
    return nullptr;
}

// The fallback has its placeholders filled as well. An entry with an empty text counts as found
// and does not bring in the fallback.
std::string Strings::Get(std::string_view id, const TextArgs& args, std::string_view fallback) {
    const std::string* t = Find(id);
    return FillPlaceholders(t ? std::string_view(*t) : fallback, args);
}

// Both sides are lower-cased, so the case of a table's code does not matter. "pt_PT" becomes
// "pt-PT"; with no such table its language part "pt" is compared with that of each code, and
// "pt-BR" fits.
std::string Strings::MatchLocale(std::string_view locale) {
    std::string want = NormaliseLocale(locale);
    if (want.empty()) return "";
    const auto& tables = S().tables;
    for (const auto& t : tables)
        if (Lower(t.code) == Lower(want)) return t.code;
    std::string lang = want.substr(0, want.find('-'));
    for (const auto& t : tables)
        if (Lower(t.code.substr(0, t.code.find('-'))) == lang) return t.code;
    return "";
}

void Strings::SetPlatformLocale(const std::string& locale) { S().platformLocale = locale; }

// The first source with a value decides alone: LC_ALL naming an unloaded language gives English
// even if LANG names a loaded one. The result is just a code; SetLanguage has to apply it.
std::string Strings::SystemLanguage() {
    if (!S().platformLocale.empty()) {
        std::string m = MatchLocale(S().platformLocale);
        return m.empty() ? kSource : m;
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string m = MatchLocale(v);
        return m.empty() ? kSource : m;
    }
    return kSource;
}

// The object's own address goes on the list and nothing here takes it off, so a CodeText must
// outlive the use of All(). The two strings are kept as pointers and must live as long.
CodeText::CodeText(const char* id, const char* shownIn) : id_(id), shownIn_(shownIn) {
    List().push_back(this);
}

std::vector<const CodeText*>& CodeText::List() {
    // A static inside the function exists before the first push_back, whichever file's
    // namespace-scope CodeText is constructed first.
    static std::vector<const CodeText*> all;
    return all;
}

const std::vector<const CodeText*>& CodeText::All() { return List(); }

}  // namespace fw
