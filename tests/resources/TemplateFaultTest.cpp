// Broken and hostile templates: every one is a fault with a message, never a crash, and the
// asset check reports every broken file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {

// The innermost node keeps an empty "children" list, so the text holds "[]" exactly once when
// levels is 1 or more. Nested(2) gives {"name":"n","children":[{"name":"n","children":[]}]}. The
// text is built in a flat loop, so 40000 levels cost this helper no stack depth.
std::string Nested(int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += R"({"name":"n","children":[)";
        close += "]}";
    }
    return open + close;
}

// A plain substring search: the caller need not know which entry holds the text or how many
// entries there are. An empty list gives false.
bool AnyContains(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// An asset folder of its own for the test; the game's is restored after.
class TemplateFolder : public ::testing::Test {
protected:
    // The old root is saved before it is replaced, since TearDown has only saved_ to go back to.
    // The process id keeps test processes running side by side out of each other's folder, and the
    // first remove_all clears what an aborted run may have left.
    void SetUp() override {
        saved_ = Resources::AssetRoot();
        root_ = fs::temp_directory_path() / ("fw_templates_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Levels");
        Resources::SetAssetRoot(root_.string());
    }
    // The root is put back before the folder goes, so Resources never points at a deleted folder.
    void TearDown() override {
        Resources::SetAssetRoot(saved_);
        fs::remove_all(root_);
    }
    // The name is a template name: relative to the root, without ".json", possibly with a folder
    // in it. An existing file is replaced, which is how the asset check test damages its copied
    // assets.
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / (name + ".json"), std::ios::binary) << text;
    }
    // Gives the path in the form the messages are expected to quote it, so the tests can search
    // for it literally.
    std::string File(const std::string& name) const { return (root_ / (name + ".json")).string(); }

    std::string saved_;
    fs::path root_;
};

}  // namespace

TEST(TemplateFaults, HostileTextIsAFaultNotACrash) {
    // The text in expect need only occur somewhere in one of the errors, so a case can leave out
    // the node path or the position.
    struct Case {
        std::string json;
        const char* expect;
    } cases[] = {
        {R"({"name": 5})", "\"name\" must be a text"},
        {R"({"name": "R", "children": [{"name": ["x"]}]})", "\"name\" must be a text"},
        {R"({"name": "R", "use": 7})", "\"use\" must be a template name"},
        {R"({"name": "R", "use": "../../../etc/passwd"})", "not a template name"},
        {R"({"name": "R", "use": "/etc/passwd"})", "not a template name"},
        {R"({"name": "R", "pos": [1e999, 0]})", "malformed JSON"},
        {R"({"name": "R", "pos": [1e300, 0]})", "beyond the range of a float"},
        {R"({"name": "R", "rect": {"size": [1, 1e200]}})", "beyond the range"},
        {R"({"name": "R", "label": {"text": "x", "fontSize": 1e100}})", "beyond the range"},
        {R"({"name": "R", "tag": 3})", "bad node value"},
        {"[1, 2]", "a template is one JSON object"},
        {"", "malformed JSON"},
        {"{", "malformed JSON"},
        {Nested(40000), "nested deeper than 256 levels"},
        {"{\"name\":\"R\",\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested deeper than 256 levels"},
    };
    for (auto& c : cases) {
        // Cut to 80 characters because the deep nesting cases are hundreds of kilobytes long.
        SCOPED_TRACE(c.json.substr(0, 80));
        std::vector<std::string> errors;
        EXPECT_FALSE(Resources::Build(c.json, "t.json", &errors));
        EXPECT_TRUE(AnyContains(errors, c.expect)) << (errors.empty() ? "no fault" : errors[0]);
        // rfind with position 0 can match only at the start, so this asks that every message, not
        // just the matching one, begins with the file name passed to Build.
        for (const auto& e : errors) EXPECT_EQ(e.rfind("t.json: ", 0), 0u) << e;
    }
    // Nesting within the limit still builds.
    std::vector<std::string> errors;
    // Each node opens an object and an array, so 100 nodes make 200 nested brackets, under the
    // 256.
    EXPECT_TRUE(Resources::Build(Nested(100), "t.json", &errors)) << (errors.empty() ? "" : errors[0]);
}

TEST_F(TemplateFolder, UseCyclesAndDeepChainsNameTheFiles) {
    Write("Levels/A", R"({"name": "A", "children": [{"use": "Levels/B"}]})");
    // B takes A at its own top level while A takes B in a child, so the cycle runs through both
    // places where "use" may stand.
    Write("Levels/B", R"({"name": "B", "use": "Levels/A"})");
    Write("Levels/Self", R"({"name": "S", "children": [{"use": "Levels/Self"}]})");
    Log::Clear();
    EXPECT_EQ(Resources::Load("Levels/A"), nullptr);
    EXPECT_TRUE(Log::Contains("\"use\" makes a cycle: " + File("Levels/A") + " -> " + File("Levels/B") +
                              " -> " + File("Levels/A")));
    EXPECT_EQ(Resources::Load("Levels/Self"), nullptr);
    EXPECT_TRUE(Log::Contains("\"use\" makes a cycle: " + File("Levels/Self") + " -> " + File("Levels/Self")));

    // Each template nests 100 nodes, fine alone; a chain of two passes the 128 over the chain.
    std::string inner = Nested(100);
    Write("Levels/Deep", inner);
    std::string outer = Nested(100);
    // Only the innermost "children" list is empty, so find lands there and Deep hangs below the
    // last node of Deeper: 100 + 100 nested nodes.
    outer.replace(outer.find("[]"), 2, R"([{"use": "Levels/Deep"}])");
    Write("Levels/Deeper", outer);
    // Deep has to load by itself first; otherwise the failure of Deeper would not show that depth
    // is counted across files.
    EXPECT_NE(Resources::Load("Levels/Deep"), nullptr);
    Log::Clear();
    EXPECT_EQ(Resources::Load("Levels/Deeper"), nullptr);
    EXPECT_TRUE(Log::Contains("nodes nest deeper than 128 levels"));
}

TEST_F(TemplateFolder, AssetCheckReportsEveryBrokenFileAndMissingLevel) {
    // The game's own assets, with clip names resolved as the game does, then the damage.
    Resources::SetClipResolver([](const std::string& name) { return ClipLibrary::Get(name); });
    // The iterator yields a folder before its contents, so each target folder exists by the time
    // files are copied into it.
    for (const auto& e : fs::recursive_directory_iterator(saved_)) {
        fs::path rel = fs::relative(e.path(), saved_);
        if (e.is_directory()) fs::create_directories(root_ / rel);
        else fs::copy_file(e.path(), root_ / rel, fs::copy_options::overwrite_existing);
    }
    const auto clean = Resources::CheckAll();
    // The undamaged copy must give no faults, or those found later could not be put down to the
    // damage done below.
    ASSERT_TRUE(clean.empty()) << clean[0];
    Write("Levels/Level_68", "");
    Write("Levels/Level_5", "[1,2]");
    Write("GamePlay", "{");
    fs::remove(File("Levels/Level_77"));
    Write("Levels/Level_9", R"({"name": "Level_9", "children": [{"use": "Levels/Level_9"}]})");
    const auto faults = Resources::CheckAll();
    EXPECT_TRUE(AnyContains(faults, File("Levels/Level_68") + ": malformed JSON"));
    EXPECT_TRUE(AnyContains(faults, File("Levels/Level_5") + ": a template is one JSON object"));
    EXPECT_TRUE(AnyContains(faults, File("GamePlay") + ": malformed JSON"));
    EXPECT_TRUE(AnyContains(faults, File("Levels/Level_77") + ": missing"));
    EXPECT_TRUE(AnyContains(faults, "\"use\" makes a cycle: " + File("Levels/Level_9")));
    // The reverse check: no fault may concern a file that was left alone. The dot in "Level_5."
    // keeps names such as Level_50 from passing as Level_5.
    for (const auto& f : faults) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(f.find("Level_68") != std::string::npos || f.find("Level_5.") != std::string::npos ||
                    f.find("GamePlay") != std::string::npos || f.find("Level_77") != std::string::npos ||
                    f.find("Level_9") != std::string::npos);
    }
}
