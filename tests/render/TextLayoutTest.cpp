// The device-free pieces of the renderer: emoji segmentation and word wrap, with stand-in
// fonts (every glyph present; each code point 10 px wide, an emoji 20 px).
#include <gtest/gtest.h>

#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

using namespace fw;

namespace {

const GlyphTest kAll = [](uint32_t) { return true; };
const GlyphTest kAsciiOnly = [](uint32_t cp) { return cp < 0x80; };

std::vector<std::string> Pieces(const std::vector<TextAtom>& atoms) {
    std::vector<std::string> out;
    for (auto& a : atoms) out.push_back((a.emoji ? "E:" : "") + (a.newline ? "\\n" : a.s));
    return out;
}

TEST(TextAtoms, EmojiClustersStayWholeAndSelectorsDecide) {
    struct Case {
        std::string text;
        GlyphTest textFont;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a b", kAll, {"a", " ", "b"}},
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD!", kAll, {"E:\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "!"}},
        // Flags are pairs of regional letters; a third starts a new flag.
        {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xAE", kAll,
         {"E:\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", "E:\xF0\x9F\x87\xAE"}},
        // Zero-width joiner sequences: woman + ZWJ + laptop.
        {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", kAll,
         {"E:\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"}},
        // U+2764 is text unless U+FE0F asks for emoji; U+FE0E forces text on U+2B50.
        {"\xE2\x9D\xA4", kAll, {"\xE2\x9D\xA4"}},
        {"\xE2\x9D\xA4\xEF\xB8\x8F", kAll, {"E:\xE2\x9D\xA4\xEF\xB8\x8F"}},
        {"\xE2\xAD\x90\xEF\xB8\x8E", kAll, {"\xE2\xAD\x90"}},
        // A symbol only the emoji font has is drawn from it.
        {"\xE2\x9D\xA4", kAsciiOnly, {"E:\xE2\x9D\xA4"}},
        // Tabs read as spaces, '\r' is dropped, '\n' is a break, bad bytes become U+FFFD.
        {"a\tb\r\nc\xFF", kAll, {"a", " ", "b", "\\n", "c", "\xEF\xBF\xBD"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pieces(SplitTextAtoms(c.text, c.textFont, kAll)), c.pieces) << c.text;
}

TextLayout Lay(const std::string& text, int wrapPx) {
    TextLayout lay;
    lay.lineHeight = 12;
    lay.lineSkip = 14;
    LayOutText(SplitTextAtoms(text, kAll, kAll), wrapPx,
               [](const std::string& run, bool emoji) {
                   float n = 0;
                   for (size_t i = 0; i < run.size();) NextCodepoint(run, i), ++n;
                   return emoji ? 20.f * n : 10.f * n;
               },
               lay);
    return lay;
}

std::vector<std::string> LineTexts(const TextLayout& lay) {
    std::vector<std::string> out;
    for (auto& line : lay.lines) {
        std::string s;
        for (auto& r : line.runs) s += (r.emoji ? "[" : "") + r.text + (r.emoji ? "]" : "");
        out.push_back(s);
    }
    return out;
}

TEST(TextLayout, WrapsAtSpacesCutsLongWordsAndMeasuresRuns) {
    struct Case {
        std::string text;
        int wrapPx;
        std::vector<std::string> lines;
        float w, h;
    };
    const Case cases[] = {
        {"one two three", 0, {"one two three"}, 130, 12},
        {"one two three", 75, {"one two", "three"}, 70, 26},
        {"one\n\ntwo", 0, {"one", "", "two"}, 30, 40},
        {"abcdefgh", 30, {"abc", "def", "gh"}, 30, 40},
        {"hi \xF0\x9F\x91\x8D you", 60, {"hi [\xF0\x9F\x91\x8D]", "you"}, 50, 26},
    };
    for (const Case& c : cases) {
        TextLayout lay = Lay(c.text, c.wrapPx);
        EXPECT_EQ(LineTexts(lay), c.lines) << c.text;
        EXPECT_FLOAT_EQ(lay.w, c.w) << c.text;
        EXPECT_FLOAT_EQ(lay.h, c.h) << c.text;
    }
    // Runs sit one after another: "hi " is text from 0, the emoji follows at 30.
    TextLayout lay = Lay("hi \xF0\x9F\x91\x8D", 0);
    ASSERT_EQ(lay.lines.size(), 1u);
    ASSERT_EQ(lay.lines[0].runs.size(), 2u);
    EXPECT_FLOAT_EQ(lay.lines[0].runs[1].x, 30);
    EXPECT_FLOAT_EQ(lay.lines[0].runs[1].w, 20);
}

}  // namespace
