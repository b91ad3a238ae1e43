#include "platform/app/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/resources/Resources.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

std::vector<ExtraOption>& Registered() {
    static std::vector<ExtraOption> options;
    return options;
}

bool ParseUint(const std::string& s, uint32_t& out) {
    if (s.empty() || s.size() > 10) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    if (v > 0xFFFFFFFFull) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

const ExtraOption* FindExtra(const std::string& arg) {
    for (auto& o : Registered()) {
        if (!o.name.empty() && o.name.back() == '*') {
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
    for (auto& e : fs::directory_iterator(fs::path(Resources::AssetRoot()) / "gallery", ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    std::string out;
    for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none)" : out;
}

}  // namespace

void RegisterCommandLineOption(const ExtraOption& option) { Registered().push_back(option); }
const std::vector<ExtraOption>& RegisteredCommandLineOptions() { return Registered(); }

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

std::string UsageText() {
    return "usage: fumewick [options]\n"
           "  --headless         run without a window on a simulated clock (1/60 s frames)\n"
           "  --script FILE      play a harness script (headless) and exit 0 when it passes\n"
           "  --data-dir DIR     stored settings, cache and log (default " +
           DefaultDataDir() +
           ")\n"
           "  --screenshot FILE  write the frame after the script or start-up as PNG, exit\n"
           "  --check-assets     load every template; exit 2 listing every fault\n"
           "  --seed N           seed of the game's randomness\n"
           "  --fresh            forget the stored settings before starting\n"
           "  --unlock-all       open every level\n"
           "  --scene NAME       template to open (default GamePlay, else Demo)\n"
           "  --gallery NAME     open a behaviours gallery scene (" + GalleryNames() + ")\n"
           "  --frames N         run N frames (headless: after the script), then exit\n"
           "  --help             show this text\n" +
           [] {
               std::string more;
               for (auto& o : Registered()) {
                   std::string head = "  " + o.name + (o.takesValue ? " V" : "");
                   if (head.size() < 21) head.resize(21, ' ');
                   more += head + o.help + "\n";
               }
               return more;
           }();
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine r;
    AppOptions& o = r.options;
    auto fail = [&](const std::string& why) {
        r.ok = false;
        r.error = why;
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--check-assets") o.checkAssets = true;
        else if (a == "--fresh") o.fresh = true;
        else if (a == "--unlock-all") o.unlockAll = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--script") {
            if (!value(o.script)) return fail("--script needs a file");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return fail("--data-dir needs a folder");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return fail("--screenshot needs a file");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a template name");
            if (o.scene.find("..") != std::string::npos || o.scene[0] == '/')
                return fail("--scene takes a template name under assets/, not a path");
        } else if (a == "--gallery") {
            // The behaviours gallery: small scenes that show each family working.
            std::string name;
            if (!value(name)) return fail("--gallery needs a scene name: " + GalleryNames());
            if (name.find("..") != std::string::npos || name.find('/') != std::string::npos)
                return fail("--gallery takes a gallery name: " + GalleryNames());
            o.scene = "gallery/" + name;
        } else if (a == "--seed") {
            std::string v;
            if (!value(v) || !ParseUint(v, o.seed))
                return fail("--seed needs a number 0..4294967295");
            o.seedGiven = true;
        } else if (a == "--frames") {
            std::string v;
            uint32_t n = 0;
            if (!value(v) || !ParseUint(v, n) || n > 100000000)
                return fail("--frames needs a count");
            o.frames = static_cast<int>(n);
        } else if (const ExtraOption* x = FindExtra(a)) {
            std::string v;
            if (x->takesValue && !value(v)) return fail(a + " needs a value");
            o.extra.push_back({a, v});
        } else {
            return fail("unknown option " + a);
        }
    }
    if (!o.script.empty() && !o.headless) o.headless = true;  // scripts run on the simulated clock
    return r;
}

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && xdg[0] == '/') return (fs::path(xdg) / "fumewick").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "fumewick").string();
    return "fumewick-data";
}

}  // namespace fw
