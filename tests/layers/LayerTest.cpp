// Layers only point down. The order is declared once, in CMakeLists.txt (FW_GAME_LAYERS for
// the game's folders above platform/, FW_PLATFORM_LAYERS for the facilities inside it),
// and every #include "folder/..." of a source must name its own folder or one below it.
// Folders on one step of the platform order (a|b) are peers and do not include each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// "a b|c d" -> {a:0, b:1, c:1, d:2}
std::map<std::string, int> Ranks(const std::string& order) {
    std::map<std::string, int> out;
    std::istringstream in(order);
    std::string step;
    int rank = 0;
    while (in >> step) {
        std::istringstream peers(step);
        std::string name;
        while (std::getline(peers, name, '|')) out[name] = rank;
        ++rank;
    }
    return out;
}

struct Include {
    std::string file;  // relative to the source root
    int line;
    std::string target;  // the included path
};

std::vector<Include> IncludesUnder(const fs::path& root, const std::string& folder) {
    std::vector<Include> out;
    static const std::regex inc(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (auto& e : fs::recursive_directory_iterator(root / folder)) {
        if (!e.is_regular_file()) continue;
        std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream f(e.path());
        std::string text;
        int n = 0;
        while (std::getline(f, text)) {
            ++n;
            std::smatch m;
            if (std::regex_search(text, m, inc))
                out.push_back({fs::relative(e.path(), root).string(), n, m[1]});
        }
    }
    return out;
}

std::string FirstPart(const std::string& path) { return path.substr(0, path.find('/')); }

// Every include of a source under base/ (base empty: the root) that points to a folder
// above its own, "file:line: includes target (from X up to Y)".
std::vector<std::string> UpwardIncludes(const fs::path& root, const std::string& base,
                                        const std::map<std::string, int>& ranks) {
    std::vector<std::string> faults;
    const std::string prefix = base.empty() ? "" : base + "/";
    for (auto& [folder, rank] : ranks) {
        for (const Include& i : IncludesUnder(root, prefix + folder)) {
            if (i.target.rfind(prefix, 0) != 0) continue;  // outside this order
            std::string to = FirstPart(i.target.substr(prefix.size()));
            auto it = ranks.find(to);
            if (it == ranks.end() || to == folder) continue;
            if (it->second >= rank)
                faults.push_back(i.file + ":" + std::to_string(i.line) + ": includes " +
                                 i.target + " (" + folder + " may not reach up to " + to + ")");
        }
    }
    return faults;
}

std::string Lines(const std::vector<std::string>& v) {
    std::string s;
    for (auto& l : v) s += l + "\n";
    return s;
}

TEST(Layers, GameFoldersOnlyIncludeDown) {
    auto ranks = Ranks(std::string("platform ") + FW_GAME_LAYERS);
    ASSERT_GE(ranks.size(), 10u);
    // Every game folder of the tree is in the order.
    for (auto& e : fs::directory_iterator(FW_SOURCE_DIR)) {
        const std::string name = e.path().filename().string();
        if (!e.is_directory() || name[0] == '.' || ranks.count(name)) continue;
        bool hasSources = false;
        for (auto& f : fs::recursive_directory_iterator(e.path()))
            if (f.path().extension() == ".cpp") hasSources = true;
        if (hasSources && name != "tests" && name != "bench" && name != "tools" &&
            name.rfind("build", 0) != 0)
            ADD_FAILURE() << name << "/ has sources but no place in FW_GAME_LAYERS";
    }
    auto faults = UpwardIncludes(FW_SOURCE_DIR, "", ranks);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(Layers, PlatformFacilitiesOnlyIncludeDown) {
    auto ranks = Ranks(FW_PLATFORM_LAYERS);
    for (auto& e : fs::directory_iterator(fs::path(FW_SOURCE_DIR) / "platform"))
        if (e.is_directory() && !ranks.count(e.path().filename().string()))
            ADD_FAILURE() << "platform/" << e.path().filename().string()
                          << "/ has no place in FW_PLATFORM_LAYERS";
    auto faults = UpwardIncludes(FW_SOURCE_DIR, "platform", ranks);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

}  // namespace
