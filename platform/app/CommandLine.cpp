/*
 * Turns the argument list into an AppOptions and produces the texts that describe it. Options
 * added by other code sit in one process-wide list, which the parser searches after its own names
 * and the usage text prints among its own rows, so registration has to come before either is
 * called. The parser walks the arguments once from left to right and stops at the first one it
 * can't accept, handing back the reason as text. Nothing here prints or exits, and the disk is
 * read only to list gallery names for messages.
 */
#include "platform/app/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/resources/Resources.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so static initialisers in other source files can
// register options whatever order those files are initialised in.
std::vector<ExtraOption>& Registered() {
    static std::vector<ExtraOption> options;
    return options;
}

// Digits only: strtoull by itself would also take leading blanks and a sign. Ten characters at
// most keeps the value far inside 64 bits, so the range check sees the true number: 4294967295
// passes, 4294967296 fails there. Leading zeros count towards the ten. On failure out is left as
// it was.
bool ParseUint(const std::string& s, uint32_t& out) {
    if (s.empty() || s.size() > 10) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    if (v > 0xFFFFFFFFull) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

// The first registered match wins, so a pattern registered early hides a later exact name it
// covers. The pointer goes into the registered vector and may dangle once another option is
// registered.
const ExtraOption* FindExtra(const std::string& arg) {
    for (auto& o : Registered()) {
        if (!o.name.empty() && o.name.back() == '*') {
            // rfind with position 0 tests only the start of the argument: "--ads-*" is cut to
            // "--ads-", which matches "--ads-fill" and also a bare "--ads-".
            if (arg.rfind(o.name.substr(0, o.name.size() - 1), 0) == 0) return &o;
        } else if (o.name == arg) {
            return &o;
        }
    }
    return nullptr;
}

// The gallery scenes under assets/gallery/, for messages.
std::string GalleryNames() {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code passed in, a folder that can't be opened gives an empty loop instead of
    // an exception, and the message then says "(none)".
    for (auto& e : fs::directory_iterator(fs::path(Resources::AssetRoot()) / "gallery", ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting keeps the usage text the same from run to run.
    std::sort(names.begin(), names.end());
    std::string out;
    for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none)" : out;
}

}  // namespace

void RegisterCommandLineOption(const ExtraOption& option) { Registered().push_back(option); }
const std::vector<ExtraOption>& RegisteredCommandLineOptions() { return Registered(); }

// Searches from the back, so the last of repeated options wins: "--level 3 --level 5" gives "5".
// The name is compared with what was typed, so an option registered as "--ads-*" is found under
// "--ads-fill", not under its pattern.
std::string AppOptions::Extra(const std::string& name, const std::string& def) const {
    for (auto it = extra.rbegin(); it != extra.rend(); ++it)
        if (it->first == name) return it->second;
    return def;
}

bool AppOptions::HasExtra(const std::string& name) const {
    for (auto& e : extra)
        if (e.first == name) return true;
    return false;
}

namespace {

constexpr size_t kHeadWidth = 24;   // the column the descriptions start at
constexpr size_t kLineWidth = 92;

// "  --name VALUE          what it does", the text wrapped under itself.
std::string Row(const std::string& head, const std::string& text) {
    std::string out = "  " + head;
    // At least one space must remain before the description. A head of 21 characters makes 23 with
    // the indent and still fits; one of 22 puts the description on the next line.
    if (out.size() + 1 > kHeadWidth) out += "\n" + std::string(kHeadWidth, ' ');
    else out.resize(kHeadWidth, ' ');
    size_t col = kHeadWidth;
    size_t i = 0;
    bool first = true;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(i, end - i);
        // The 1 is the space before the word: at column 85 a 6-letter word ends exactly at 92 and
        // stays, a 7-letter one wraps. A word too long for any line is never split, as the first
        // word on a line skips this test.
        if (!first && col + 1 + word.size() > kLineWidth) {
            out += "\n" + std::string(kHeadWidth, ' ');
            col = kHeadWidth;
            first = true;
        }
        if (!first) {
            out += ' ';
            ++col;
        }
        out += word;
        col += word.size();
        first = false;
        i = end + 1;
    }
    return out + "\n";
}

}  // namespace

std::string VersionText() {
#ifdef FW_VERSION
    return std::string("fumewick ") + FW_VERSION;
#else
    return "fumewick (development build)";
#endif
}

// Built afresh on each call, because the gallery names and the registered options are only known
// at run time.
std::string UsageText() {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    Rows rows = {
        {"--headless", "run without a window, on a simulated clock of fixed 1/60 s frames, silent"},
        {"--script FILE", "play a harness script (headless); exit 0 when every check held, 1 with the "
                          "failing line and what was seen"},
        {"--screenshot FILE", "write the frame as PNG after the script or start-up, then exit "
                              "(headless: 720x1280)"},
        {"--data-dir DIR", "stored settings, cache and log (default: $XDG_DATA_HOME/fumewick, else "
                           "~/.local/share/fumewick); one running copy per folder"},
        {"--fresh", "start from empty stored settings"},
        {"--unlock-all", "open every level"},
        {"--check-assets", "load and check every template and the string tables; exit 2 listing every "
                           "fault"},
        {"--seed N", "seed of the game's randomness (headless runs repeat exactly)"},
        {"--scene NAME", "template to open instead of the game scene (e.g. Demo)"},
        {"--gallery NAME", "a behaviours gallery scene: " + GalleryNames()},
        {"--frames N", "run N frames (headless: after the script), then exit"},
        {"--stats", "log once a second what the loop did: frames drawn, their mean and longest cost, "
                    "time slept, CPU of the whole process (all threads) as a share of one core, "
                    "resident memory; and once the time from the start to the first frame"},
        {"--sleep-when-idle", "headless: run only the frames an idle window would run (the rest are "
                              "slept through), to check that nothing waits for a frame it did not ask for"},
    };
    // Registered options go in here so that --version and --help stay last.
    for (auto& o : Registered()) rows.push_back({o.name + (o.takesValue ? " " + o.valueName : ""), o.help});
    rows.push_back({"--version", "print the version and exit"});
    rows.push_back({"--help", "print this text and the controls, and exit"});
    std::string out = "usage: fumewick [options]\n\n";
    for (auto& [head, text] : rows) out += Row(head, text);
    out += "\nWithout a display (no DISPLAY or WAYLAND_DISPLAY) the window cannot open: use\n"
           "--headless, or a virtual display: xvfb-run -a fumewick\n"
           "\nExit codes: 0 done (a script passed); 1 start-up failed or a script did not pass;\n"
           "2 a bad command line, no display, the data folder in use by another copy, or\n"
           "--check-assets found faults.\n";
    return out;
}

std::string ControlsText() {
    static const std::pair<const char*, const char*> rows[] = {
        {"mouse", "click to tap; press and move to drag or swipe"},
        {"touch screen", "every finger is its own pointer; pinch with two fingers"},
        {"Ctrl+press, right button", "a second finger appears mirrored about the press point: moving "
                                     "the mouse spreads or closes the two fingers (pinch)"},
        {"mouse wheel", "while a Ctrl or right-button press is held, each notch moves the two fingers "
                        "20 px apart or together; otherwise it scrolls the level grid"},
        {"Escape", "back: level -> level grid -> home; on the home screen it asks before quitting; "
                   "closes a popup"},
        {"Return, Space", "press the popup's main button (Next, Rate now, Quit)"},
        {"F11, Alt+Enter", "fullscreen on and off"},
    };
    std::string out = "controls:\n";
    for (auto& [head, text] : rows) out += Row(head, text);
    return out;
}

// Later arguments override earlier ones for the same field. --help and --version only set flags,
// so a bad argument after them still fails the parse. On failure the options hold whatever was
// read up to that point.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine r;
    AppOptions& o = r.options;
    o.arguments = args;
    auto fail = [&](const std::string& why) {
        r.ok = false;
        r.error = why;
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        // The reference stays on the option's own text even after value() has moved i on to the
        // next argument; the messages and the stored extra name rely on that.
        const std::string& a = args[i];
        // Consumes the next argument by advancing i, so the loop won't read it as an option. A
        // missing or empty one is refused and i stays put.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--check-assets") o.checkAssets = true;
        else if (a == "--fresh") o.fresh = true;
        else if (a == "--stats") o.stats = true;
        else if (a == "--sleep-when-idle") o.sleepWhenIdle = true;
        else if (a == "--unlock-all") o.unlockAll = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--script") {
            if (!value(o.script)) return fail("--script needs a file");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return fail("--data-dir needs a folder");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return fail("--screenshot needs a file");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a template name");
            // value() has refused an empty name, so there is a first character to test. Slashes
            // further in are allowed, as in "gallery/NAME".
            if (o.scene.find("..") != std::string::npos || o.scene[0] == '/')
                return fail("--scene takes a template name under assets/, not a path");
        } else if (a == "--gallery") {
            // The behaviours gallery: small scenes that show each family working.
            std::string name;
            if (!value(name)) return fail("--gallery needs a scene name: " + GalleryNames());
            if (name.find("..") != std::string::npos || name.find('/') != std::string::npos)
                return fail("--gallery takes a gallery name: " + GalleryNames());
            // Shares the field with --scene, so whichever of the two comes later decides.
            o.scene = "gallery/" + name;
        } else if (a == "--seed") {
            std::string v;
            if (!value(v) || !ParseUint(v, o.seed))
                return fail("--seed needs a number 0..4294967295");
            o.seedGiven = true;
        } else if (a == "--frames") {
            std::string v;
            uint32_t n = 0;
            // The upper bound also keeps the cast to int below in range. Zero is accepted and
            // differs from the default of -1.
            if (!value(v) || !ParseUint(v, n) || n > 100000000)
                return fail("--frames needs a count");
            o.frames = static_cast<int>(n);
        } else if (const ExtraOption* x = FindExtra(a)) {
            std::string v;
            // For a flag the test stops at takesValue: the next argument is not consumed and v
            // stays empty.
            if (x->takesValue && !value(v)) return fail(a + " needs a value");
            o.extra.push_back({a, v});
        } else {
            return fail("unknown option " + a);
        }
    }
    // Done after the loop so that --script and --headless may come in either order.
    if (!o.script.empty() && !o.headless) o.headless = true;  // scripts run on the simulated clock
    return r;
}

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME is tried next, so this variable can't make the
    // folder depend on the working directory.
    if (xdg && *xdg && xdg[0] == '/') return (fs::path(xdg) / "fumewick").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "fumewick").string();
    return "fumewick-data";
}

}  // namespace fw
