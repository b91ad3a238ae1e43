// The fumewick command line: every option, and what is refused.
#include "platform/app/App.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace fw;

namespace {

// Each row is parsed on its own and checked through a single field, which check names and the code
// below turns into text. One table can so cover flags, numbers, strings and error messages. A row
// with ok false compares the whole error text, so rewording a message in the parser means changing
// it here too.
TEST(CommandLine, ParsesOptions) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string check;  // which field to look at
        std::string value;
    };
    // The same --script arguments appear twice on purpose: one row checks the file name, the other
    // that giving a script also turns headless on. The two bad seeds cover both ends of the range,
    // one below 0 and one above 4294967295.
    const Case cases[] = {
        {{}, true, "headless", "0"},
        {{"--headless"}, true, "headless", "1"},
        {{"--script", "s.txt"}, true, "script", "s.txt"},
        {{"--script", "s.txt"}, true, "headless", "1"},
        {{"--data-dir", "/tmp/d"}, true, "dataDir", "/tmp/d"},
        {{"--screenshot", "a.png"}, true, "screenshot", "a.png"},
        {{"--check-assets"}, true, "checkAssets", "1"},
        {{"--seed", "42"}, true, "seed", "42"},
        {{"--fresh", "--unlock-all"}, true, "fresh+unlock", "1"},
        {{"--scene", "Demo"}, true, "scene", "Demo"},
        {{"--frames", "90"}, true, "frames", "90"},
        {{"--help"}, true, "help", "1"},
        {{"--version"}, true, "version", "1"},
        {{"--bogus"}, false, "error", "unknown option --bogus"},
        {{"--script"}, false, "error", "--script needs a file"},
        {{"--seed", "-3"}, false, "error", "--seed needs a number 0..4294967295"},
        {{"--seed", "99999999999"}, false, "error", "--seed needs a number 0..4294967295"},
        {{"--frames", "many"}, false, "error", "--frames needs a count"},
        {{"--scene", "../etc/passwd"}, false, "error",
         "--scene takes a template name under assets/, not a path"},
        {{"extra"}, false, "error", "unknown option extra"},
    };
    for (const Case& c : cases) {
        ParsedCommandLine p = ParseCommandLine(c.args);
        std::string what = c.args.empty() ? "(none)" : c.args[0];
        // A wrong ok ends the whole table, because the field compared next would mean nothing. The
        // error text is printed to show why a row was refused.
        ASSERT_EQ(p.ok, c.ok) << what << ": " << p.error;
        const AppOptions& o = p.options;
        // Flags become "0" or "1". A seed gets a trailing "-" when seedGiven is not set, so 42
        // without the flag reads "42-" and fails against "42". Any check name without an arm of
        // its own ends at p.error, so a row for a new field needs a new arm here.
        std::string got = c.check == "headless" ? std::to_string(o.headless)
                        : c.check == "script" ? o.script
                        : c.check == "dataDir" ? o.dataDir
                        : c.check == "screenshot" ? o.screenshot
                        : c.check == "checkAssets" ? std::to_string(o.checkAssets)
                        : c.check == "seed" ? std::to_string(o.seed) + (o.seedGiven ? "" : "-")
                        : c.check == "fresh+unlock" ? std::to_string(o.fresh && o.unlockAll)
                        : c.check == "scene" ? o.scene
                        : c.check == "frames" ? std::to_string(o.frames)
                        : c.check == "help" ? std::to_string(o.help)
                        : c.check == "version" ? std::to_string(o.version)
                                                      : p.error;
        EXPECT_EQ(got, c.value) << what;
    }
}

TEST(CommandLine, DataDirFollowsXdg) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because the setenv calls below may invalidate the pointer getenv
    // returned.
    std::string keep = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(DefaultDataDir(), "/srv/data/fumewick");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);  // relative: XDG says to ignore it
    // The expected path is built from HOME, so HOME has to exist: it keeps its value when set and
    // becomes /root otherwise.
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(DefaultDataDir(), std::string(std::getenv("HOME")) + "/.local/share/fumewick");
    // An unset variable is removed again rather than set to empty, so later tests in this process
    // see the environment as it was.
    if (oldXdg) setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

// --help and the README say the same: the README shows the program's two texts as they are.
TEST(CommandLine, TheReadmeShowsTheHelpAndTheControlsAsTheProgramPrintsThem) {
    std::ifstream in(std::string(FW_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in);
    std::stringstream readme;
    readme << in.rdbuf();
    // The closing fence is joined straight onto the text, so each text must end in its own newline
    // for the match to succeed.
    for (const std::string& text : {UsageText(), ControlsText()})
        EXPECT_NE(readme.str().find("```\n" + text + "```\n"), std::string::npos)
            << "README.md should show, in a block of its own:\n" << text;
    // Options name their values as the README does ("--level N"), and the start line of
    // the log names the version.
    EXPECT_NE(UsageText().find("--level N "), std::string::npos);
    // rfind with position 0 can only match at the start, which makes this a "starts with" check.
    EXPECT_EQ(VersionText().rfind("fumewick ", 0), 0u);
    for (const char* key : {"Escape", "F11, Alt+Enter", "Return, Space", "mouse wheel"})
        EXPECT_NE(ControlsText().find(key), std::string::npos) << key;
}

}  // namespace
