// Harness script parsing: every statement form, and errors that name their line.
#include "platform/app/Harness.h"
#include "platform/app/Script.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

// Parses text that should hold exactly one statement and returns it. Failures are recorded with
// EXPECT and ADD_FAILURE because gtest's ASSERT macros work only in functions returning void.
ScriptStatement ParseOne(const std::string& line) {
    Script s;
    std::string error;
    EXPECT_TRUE(Script::Parse(line, "t.txt", s, error)) << line << ": " << error;
    if (s.statements.size() != 1) {
        ADD_FAILURE() << line << " gave " << s.statements.size() << " statements";
        // The empty statement keeps the caller running after the recorded failure, where indexing
        // an empty list would be undefined.
        return {};
    }
    return s.statements[0];
}

TEST(Script, ParsesEveryStatementForm) {
    struct Case {
        const char* line;
        const char* keyword;
        const char* from;   // target as text ("" when none)
        const char* word;
        const char* rest;
    };
    // The rows pin down where each form stores its parts. An expect keyword is two words, as in
    // "expect shown". A node goes to from for touch actions but to word for shown and hidden, and
    // "expect text" fills both. Free text stays whole in rest, spaces included. The point "360,
    // 640" comes back as "360,640", so the space after the comma is accepted and not kept.
    const Case cases[] = {
        {"tap Sock", "tap", "Sock", "", ""},
        {"tap 360, 640", "tap", "360,640", "", ""},
        {"press Board/Sock", "press", "Board/Sock", "", ""},
        {"release", "release", "", "", ""},
        {"drag Sock -> Basket", "drag", "Sock", "", ""},
        {"drag 10,20 -> 30,40", "drag", "10,20", "", ""},
        {"drag Sock by -100,50", "drag", "Sock", "", ""},
        {"swipe left", "swipe", "", "left", ""},
        {"swipe up on Scroll", "swipe", "Scroll", "up", ""},
        {"pinch out on Flower", "pinch", "Flower", "out", ""},
        {"expect shown Sock", "expect shown", "", "Sock", ""},
        {"expect hidden Tick", "expect hidden", "", "Tick", ""},
        {"expect text Status The sock is in the basket!", "expect text", "Status", "Status",
         "The sock is in the basket!"},
        {"expect log Scene Demo opened", "expect log", "", "", "Scene Demo opened"},
        {"expect pref level 12", "expect pref", "", "level", "12"},
        {"expect sound fail", "expect sound", "", "fail", ""},
        {"screenshot out/shot.png", "screenshot", "", "", "out/shot.png"},
        {"play", "play", "", "", ""},
        {"button btnHint", "button", "", "btnHint", ""},
        {"reward deny", "reward", "", "deny", ""},
        {"expect state Play", "expect state", "", "Play", ""},
        {"expect event level_start", "expect event", "", "level_start", ""},
    };
    // Every row checks all four fields, so a value that strays into a field meant to stay empty
    // fails as well.
    for (const Case& c : cases) {
        ScriptStatement st = ParseOne(c.line);
        EXPECT_EQ(st.keyword, c.keyword) << c.line;
        EXPECT_EQ(st.from.ToString(), c.from) << c.line;
        EXPECT_EQ(st.word, c.word) << c.line;
        EXPECT_EQ(st.rest, c.rest) << c.line;
    }
    // The table cannot tell the two drag forms apart, since both have the same keyword and from.
    // The difference lies in hasTo: with "by" it is false and offset holds the movement, with "->"
    // it is true and to holds the target.
    ScriptStatement drag = ParseOne("drag Sock by -100,50");
    EXPECT_FALSE(drag.hasTo);
    EXPECT_EQ(drag.offset, Vec2(-100, 50));
    ScriptStatement to = ParseOne("drag Sock -> 300,400");
    EXPECT_TRUE(to.hasTo);
    EXPECT_TRUE(to.to.isPoint);
    EXPECT_EQ(to.to.point, Vec2(300, 400));
    EXPECT_FLOAT_EQ(ParseOne("wait 1.5").seconds, 1.5f);
    EXPECT_EQ(ParseOne("level 12").number, 12);
    // Without "within" the time is -1, which marks that no limit was written and cannot be
    // confused with a given number of seconds.
    EXPECT_FLOAT_EQ(ParseOne("expect win").seconds, -1);
    EXPECT_FLOAT_EQ(ParseOne("expect win within 8").seconds, 8);
    EXPECT_FLOAT_EQ(ParseOne("expect nowin for 2").seconds, 2);
}

TEST(Script, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    Script s;
    std::string error;
    ASSERT_TRUE(Script::Parse("# a comment\n\n  tap Sock  \r\n\twait 1\n", "w.txt", s, error));
    ASSERT_EQ(s.statements.size(), 2u);
    EXPECT_EQ(s.statements[0].line, 3);
    EXPECT_EQ(s.statements[0].text, "tap Sock");
    EXPECT_EQ(s.statements[1].line, 4);
}

TEST(Script, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap Sock\njump Sock\n", "w.txt:2: unknown statement: jump Sock"},
        {"\n\nexpect magic\n", "w.txt:3: unknown statement: expect magic"},
        {"wait soon\n", "w.txt:1: expected wait SECONDS (0 to 3600): wait soon"},
        {"tap\n", "w.txt:1: expected NODE or X,Y: tap"},
        {"drag Sock\n",
         "w.txt:1: expected drag NODE|X,Y -> NODE|X,Y or drag NODE|X,Y by DX,DY: drag Sock"},
        {"swipe sideways\n",
         "w.txt:1: expected swipe left|right|up|down [on NODE]: swipe sideways"},
        {"pinch in Flower\n", "w.txt:1: expected pinch in|out on NODE: pinch in Flower"},
        {"level zero\n", "w.txt:1: expected level N (1 or more): level zero"},
        {"reward maybe\n", "w.txt:1: expected reward grant|deny: reward maybe"},
        {"expect win soon\n", "w.txt:1: expected expect win [within S]: expect win soon"},
        {"expect pref level\n", "w.txt:1: expected expect pref KEY VALUE: expect pref level"},
        {"release now\n", "w.txt:1: expected no arguments: release now"},
    };
    for (const Case& c : cases) {
        // The script and the error are new for each row, so a message left from an earlier row
        // cannot make a later one pass.
        Script s;
        std::string error;
        EXPECT_FALSE(Script::Parse(c.text, "w.txt", s, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(Script, RegisteredStatementsParseWithTheirOwnCheck) {
    Script s;
    std::string error;
    // Before registration the keyword is unknown and the line is refused, which shows that the
    // success further down comes from registering it.
    EXPECT_FALSE(Script::Parse("autoplay 1-3\n", "w.txt", s, error));
    Harness::RegisterStatement(
        "autoplay", [](Harness&, const ScriptStatement&, std::string&) { return true; },
        [](const ScriptStatement& st, std::string& why) {
            // The reason is set before the result is known. That does no harm when the check
            // passes, and when it fails Parse puts the file and line in front and the statement
            // behind.
            why = "expected autoplay FROM-TO";
            return st.args.find('-') != std::string::npos;
        });
    // "1-3" contains the dash the check looks for and passes; "7" has none and is refused while
    // parsing, before any harness exists to run it.
    EXPECT_TRUE(Script::Parse("autoplay 1-3\n", "w.txt", s, error)) << error;
    EXPECT_FALSE(Script::Parse("autoplay 7\n", "w.txt", s, error));
    EXPECT_EQ(error, "w.txt:1: expected autoplay FROM-TO: autoplay 7");
    // Registration is not tied to a Script object, so without this the keyword would still be
    // known to later tests in the process.
    Harness::UnregisterStatement("autoplay");
}

}  // namespace
