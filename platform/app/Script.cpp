/*
 * Turns script text into a list of statements whose arguments are already checked, so a badly
 * written line is reported before anything runs. Load reads a file and hands it to Parse, which
 * splits each line into keyword and arguments, looks the keyword up and lets ParseArgs fill the
 * fields that keyword uses. Parsing stops at the first bad line with its file and line number.
 * Added keywords live in one static map, so they must be there before a script that uses them is
 * parsed.
 */
#include "platform/app/Script.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace fw {

namespace {

// Text of nothing but blanks gives "". Removing "\r" lets files with Windows line ends parse the
// same, which matters because Load opens them in binary mode.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Splits off the first word: word gets it, the trimmed rest is returned.
std::string SplitWord(const std::string& s, std::string& word) {
    std::string t = Trim(s);
    size_t sp = t.find_first_of(" \t");
    if (sp == std::string::npos) {
        word = t;
        return "";
    }
    word = t.substr(0, sp);
    return Trim(t.substr(sp));
}

bool ParseNumber(const std::string& text, float& out) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(t.c_str(), &end);
    // The number must fill the whole text, so "1.5s" fails. strtof also reads "inf" and "nan",
    // which the finite test turns away. On failure out keeps its old value.
    if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ParseInt(const std::string& text, int& out) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    // strtol returns the largest or smallest long on overflow, so the range test rejects those
    // inputs too and the cast to int can't lose anything.
    if (end == t.c_str() || *end != '\0' || v < -1000000 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseTarget(const std::string& text, ScriptTarget& out) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    // The point form is tried first: "10,20" is a point, while "A,B" fails as numbers and becomes
    // a node name. A node name may contain spaces here.
    if (Script::ParsePoint(t, out.point)) {
        out.isPoint = true;
        return true;
    }
    out.isPoint = false;
    out.node = t;
    return true;
}

const std::vector<std::string>& BuiltinKeywords() {
    static const std::vector<std::string> k = {
        "tap", "press", "release", "drag", "swipe", "pinch", "wait", "screenshot", "pause", "resume",
        "key",
        "expect shown", "expect hidden", "expect text", "expect log", "expect pref",
        "expect sound", "expect still"};
    return k;
}

std::map<std::string, StatementArgCheck>& Extensions() {
    static std::map<std::string, StatementArgCheck> m;
    return m;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
    for (auto& x : v)
        if (x == s) return true;
    return false;
}

// Checks and fills the arguments of st; false with a reason.
bool ParseArgs(ScriptStatement& st, std::string& why) {
    const std::string& k = st.keyword;
    const std::string& a = st.args;
    // Passes ok through and writes the usage text only on failure, so each branch can check and
    // report in one return.
    auto need = [&](bool ok, const char* usage) {
        if (!ok) why = std::string("expected ") + usage;
        return ok;
    };
    if (k == "tap" || k == "press") return need(ParseTarget(a, st.from), "NODE or X,Y");
    if (k == "release" || k == "play" || k == "pause" || k == "resume" || k == "expect still")
        return need(a.empty(), "no arguments");
    if (k == "drag") {
        // An arrow anywhere selects the two-target form, and "by" is not looked for then.
        size_t arrow = a.find("->");
        if (arrow != std::string::npos) {
            st.hasTo = true;
            return need(ParseTarget(a.substr(0, arrow), st.from) &&
                            ParseTarget(a.substr(arrow + 2), st.to),
                        "drag NODE|X,Y -> NODE|X,Y");
        }
        // The last " by " is the separator, so a name may contain one: "Stand by Me by 10,0" moves
        // "Stand by Me" by (10,0). The npos test must come first, since substr would be given a
        // meaningless position otherwise.
        size_t by = a.rfind(" by ");
        return need(by != std::string::npos && ParseTarget(a.substr(0, by), st.from) &&
                        Script::ParsePoint(a.substr(by + 4), st.offset),
                    "drag NODE|X,Y -> NODE|X,Y or drag NODE|X,Y by DX,DY");
    }
    if (k == "swipe") {
        // "left on Card" splits into "left", "on" and "Card". A bare "left" is complete, but "left
        // on" fails because the target is empty.
        std::string rest = SplitWord(a, st.word);
        bool dir = st.word == "left" || st.word == "right" || st.word == "up" ||
                   st.word == "down";
        if (!dir) return need(false, "swipe left|right|up|down [on NODE]");
        if (rest.empty()) return true;
        std::string on;
        std::string node = SplitWord(rest, on);
        st.hasTarget = true;
        return need(on == "on" && ParseTarget(node, st.from), "swipe DIRECTION [on NODE]");
    }
    if (k == "pinch") {
        std::string rest = SplitWord(a, st.word);
        std::string on;
        std::string node = SplitWord(rest, on);
        // Unlike swipe, a pinch must name its target.
        st.hasTarget = true;
        return need((st.word == "in" || st.word == "out") && on == "on" &&
                        ParseTarget(node, st.from),
                    "pinch in|out on NODE");
    }
    if (k == "key") {
        st.word = a;
        return need(a == "escape" || a == "return" || a == "space", "key escape|return|space");
    }
    if (k == "wait")
        return need(ParseNumber(a, st.seconds) && st.seconds >= 0 && st.seconds <= 3600,
                    "wait SECONDS (0 to 3600)");
    if (k == "screenshot") {
        st.rest = a;
        return need(!a.empty(), "screenshot FILE");
    }
    if (k == "expect shown" || k == "expect hidden" || k == "button" ||
        k == "expect event" || k == "expect state") {
        st.word = a;
        return need(!a.empty(), "a name");
    }
    if (k == "expect text") {
        // The first word is the node and the rest is the text, so a node name can't contain spaces
        // here as it can for tap. The text may be empty, to check for an empty label.
        st.rest = SplitWord(a, st.word);
        st.from.node = st.word;
        return need(!st.word.empty(), "expect text NODE TEXT");
    }
    if (k == "expect log") {
        st.rest = a;
        return need(!a.empty(), "expect log TEXT");
    }
    if (k == "expect pref") {
        st.rest = SplitWord(a, st.word);
        // The value is required, so an empty pref can't be expected with this statement.
        return need(!st.word.empty() && !st.rest.empty(), "expect pref KEY VALUE");
    }
    if (k == "expect sound") {
        st.word = a;
        return need(!a.empty() && a.find_first_of(" \t") == std::string::npos,
                    "expect sound CLIP");
    }
    if (k == "level")
        return need(ParseInt(a, st.number) && st.number >= 1, "level N (1 or more)");
    if (k == "reward") {
        st.word = a;
        return need(a == "grant" || a == "deny", "reward grant|deny");
    }
    if (k == "expect win" || k == "expect nowin") {
        // -1 marks that no time was given, which a handler can tell from an explicit "within 0".
        st.seconds = -1;
        if (a.empty()) return true;
        const char* kw = k == "expect win" ? "within" : "for";
        std::string w;
        std::string num = SplitWord(a, w);
        return need(w == kw && ParseNumber(num, st.seconds) && st.seconds >= 0,
                    k == "expect win" ? "expect win [within S]" : "expect nowin [for S]");
    }
    // Every built-in and game keyword has returned by now, so an added check runs only for new
    // keywords. Without a check any arguments pass and stay unparsed in st.args.
    auto ext = Extensions().find(k);
    if (ext != Extensions().end() && ext->second) return ext->second(st, why);
    return true;
}

}  // namespace

std::string ScriptTarget::ToString() const {
    if (!isPoint) return node;
    std::ostringstream s;
    s << point.x << "," << point.y;
    return s.str();
}

bool Script::ParsePoint(const std::string& text, Vec2& out) {
    size_t comma = text.find(',');
    // Splits at the first comma, so "1,2,3" fails because "2,3" is not a number. Blanks around
    // either number are accepted.
    if (comma == std::string::npos) return false;
    float x = 0, y = 0;
    if (!ParseNumber(text.substr(0, comma), x) || !ParseNumber(text.substr(comma + 1), y))
        return false;
    out = {x, y};
    return true;
}

const std::vector<std::string>& Script::GameKeywords() {
    static const std::vector<std::string> k = {
        "play", "level", "button", "reward", "expect win", "expect nowin", "expect state",
        "expect event"};
    return k;
}

void Script::AddKeyword(const std::string& keyword, StatementArgCheck check) {
    Extensions()[keyword] = std::move(check);
}

void Script::RemoveKeyword(const std::string& keyword) { Extensions().erase(keyword); }

bool Script::IsKnownKeyword(const std::string& keyword) {
    return Contains(BuiltinKeywords(), keyword) || Contains(GameKeywords(), keyword) ||
           Extensions().count(keyword) > 0;
}

bool Script::Parse(const std::string& text, const std::string& file, Script& out,
                   std::string& error) {
    out.file = file;
    // The list is emptied first, and after an error it holds the statements before the bad line,
    // so the return value decides whether out is usable.
    out.statements.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = Trim(raw);
        // Only a "#" at the start of a line makes a comment; later in a line it belongs to the
        // arguments. Skipped lines still count, which keeps the reported numbers true to the file.
        if (line.empty() || line[0] == '#') continue;
        ScriptStatement st;
        st.line = lineNo;
        st.text = line;
        std::string first;
        std::string rest = SplitWord(line, first);
        // The second word joins the keyword: "expect text Title Hello" becomes keyword "expect
        // text" with arguments "Title Hello". A bare "expect" becomes "expect " with nothing after
        // it, which is not a built-in keyword.
        if (first == "expect") {
            std::string second;
            st.args = SplitWord(rest, second);
            st.keyword = "expect " + second;
        } else {
            st.keyword = first;
            st.args = rest;
        }
        auto fail = [&](const std::string& what) {
            error = file + ":" + std::to_string(lineNo) + ": " + what + ": " + line;
            return false;
        };
        if (!IsKnownKeyword(st.keyword)) return fail("unknown statement");
        std::string why;
        if (!ParseArgs(st, why)) return fail(why);
        out.statements.push_back(std::move(st));
    }
    return true;
}

bool Script::Load(const std::string& path, Script& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot read the script " + path;
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return Parse(ss.str(), path, out, error);
}

}  // namespace fw
