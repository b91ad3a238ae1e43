// Labels read for every player: the text of the player's language at once, text that shrinks
// to fit its box down to a floor (never cutting a word), a text scale, and high contrast that
// puts every label on a plate and gives buttons a two-tone edge. Drawn with the software
// renderer and read back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/text/Strings.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReadingStyle.h"
#include "platform/ui/SceneRenderer.h"
#include "tests/render/PixelProbe.h"
#include "tests/ui/UiFixture.h"

using namespace fw;
using pixeltest::At;
using uitest::CanvasJson;
using uitest::UiScene;

namespace {

// Checks labels by building small scenes from JSON, drawing them with one real renderer and
// looking at label texts, fit results or the pixels read back. The renderer is made once for the
// suite, while the string tables, language, text scale and contrast switch are global state that
// each test starts from and may change. SetUp loads an English and a German table before each
// test, and TearDown puts the global settings back so that no test sees another's. The last test
// draws nothing: it validates label templates against the same tables.
class Reading : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The 0 keeps a driver already set in the environment. This has to come before Init,
        // because SDL reads the variable when its video part starts.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        renderer = new Renderer();
        // The size matches UiScene's default camera and the 720 x 1280 canvas, so one canvas unit
        // is one pixel and the tests can work out pixel positions from the JSON.
        ASSERT_TRUE(renderer->Init(720, 1280, true, "reading test"));
    }
    static void TearDownTestSuite() {
        delete renderer;
        renderer = nullptr;
    }
    void SetUp() override {
        // Each German entry other than the name carries the fingerprint of the English it
        // translates, placeholder included. Changing an English text here means changing the
        // string passed to TextFingerprint as well.
        Strings::SetTables(
            {ParseStringTable("en", "language.name = English\nt.play = PLAY\nt.level = LEVEL {n}\n", "en.txt"),
             ParseStringTable("de", "language.name = Deutsch\nt.play [" + TextFingerprint("PLAY") +
                                        "] = SPIELEN\nt.level [" + TextFingerprint("LEVEL {n}") +
                                        "] = STUFE {n}\n",
                              "de.txt")});
    }
    // Runs even when a failed ASSERT leaves a test early, so a test may end with German or high
    // contrast still on.
    void TearDown() override {
        Strings::SetLanguage("en");
        Strings::Clear();
        ReadingStyle::SetTextScale(1);
        ReadingStyle::SetHighContrast(false);
    }
    // Null when the node or its Label is absent. The tests use the result unchecked, so the names
    // must match their JSON.
    static Label* LabelOf(UiScene& s, const char* name) {
        Node* n = s.engine.Root()->FindDeep(name);
        return n ? n->GetComponent<Label>() : nullptr;
    }
    // The width and height are dropped, so callers pass 720 to At as the row width. EXPECT is used
    // because a gtest ASSERT cannot stand in a function that returns a value.
    std::vector<uint8_t> Draw(UiScene& scene) {
        SceneRenderer sr(*renderer);
        sr.RenderFrame(scene.engine.Root());
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->ReadScreenRGB24(px, w, h));
        return px;
    }
    static inline Renderer* renderer = nullptr;
};

Color ColorOf(pixeltest::Px p) { return {p.r / 255.f, p.g / 255.f, p.b / 255.f, 1}; }

TEST_F(Reading, ALabelFollowsTheLanguageAtItsNextDrawAndKeepsLiteralTexts) {
    UiScene scene;
    scene.Load(CanvasJson(R"(
        {"name": "Play", "rect": {"size": [300, 80]}, "label": {"text": "PLAY", "textId": "t.play"}},
        {"name": "Level", "rect": {"size": [300, 80], "pos": [0, 200]}, "label": {"text": "LEVEL 1", "textId": "t.level"}},
        {"name": "Number", "rect": {"size": [300, 80], "pos": [0, -200]}, "label": {"text": "7"}})"));
    // The argument stays with the label: after the switch to German the same 12 appears in "STUFE
    // 12" without a second call.
    LabelOf(scene, "Level")->SetTextId("t.level", {{"n", "12"}});
    LabelOf(scene, "Number")->SetText("42");
    EXPECT_EQ(LabelOf(scene, "Level")->text, "LEVEL 12");
    ASSERT_TRUE(Strings::SetLanguage("de"));
    // The draw is what brings the labels to the new language, so it must come between SetLanguage
    // and the checks on text.
    Draw(scene);
    EXPECT_EQ(LabelOf(scene, "Play")->text, "SPIELEN");
    EXPECT_EQ(LabelOf(scene, "Level")->text, "STUFE 12");
    EXPECT_EQ(LabelOf(scene, "Number")->text, "42");
    Strings::SetLanguage("en");
    Draw(scene);
    EXPECT_EQ(LabelOf(scene, "Play")->text, "PLAY");
}

TEST_F(Reading, TextShrinksToItsBoxDownToTheFloorAndNeverCutsAWord) {
    UiScene scene;
    scene.Load(CanvasJson(R"(
        {"name": "L", "rect": {"size": [300, 90]}, "label": {"text": "x", "fontSize": 40, "bold": true}},
        {"name": "One", "rect": {"size": [300, 60], "pos": [0, 200]}, "label": {"text": "x", "fontSize": 40, "wrap": false}})"));
    Label* l = LabelOf(scene, "L");
    struct Case {
        const char* text;
        float scale;
        bool fits, shrunk;
    } cases[] = {
        {"Hi", 1, true, false},
        {"Hi", 1.4f, true, false},                                      // grows with the scale
        {"A somewhat longer line of text", 1, true, true},              // two smaller lines
        {"Far too many words to ever fit inside this little box, even when the text is shrunk down to its smallest size", 1, false, true},
        {"Unbreakablewordthatisfartoolong", 1, false, true},            // would need a cut
    };
    // The wanted size is 40 times the scale: "Hi" at 1.4 must come back at 56, while a shrunk text
    // must be below 40. A text that does not fit must still not go below the floor.
    for (const auto& c : cases) {
        Label::Fit f = l->FitText(*renderer, c.text, c.scale);
        EXPECT_EQ(f.fits, c.fits) << c.text;
        EXPECT_EQ(f.size < 40 * c.scale, c.shrunk) << c.text << " at " << f.size;
        EXPECT_GE(f.size, l->FloorSize()) << c.text;
        if (!c.shrunk) EXPECT_FLOAT_EQ(f.size, 40 * c.scale) << c.text;
        if (f.fits) {
            // Starts as true so that the check fails if MeasureText leaves it unwritten.
            bool cut = true;
            Vec2 m = renderer->MeasureText(c.text, f.size, true, 300, &cut);
            EXPECT_FALSE(cut) << c.text;
            EXPECT_LE(m.y, 90.5f) << c.text;
        }
    }
    // An unwrapped label keeps one line and shrinks to the width.
    Label* one = LabelOf(scene, "One");
    Label::Fit f = one->FitText(*renderer, "Twelve characters!", 1);
    EXPECT_TRUE(f.fits);
    EXPECT_LE(renderer->MeasureText("Twelve characters!", f.size, false, 0).x, 300.5f);
}

TEST_F(Reading, HighContrastPutsTextOnAPlateAtSevenToOneOverAnyScene) {
    // Coral text on a mid-grey scene: about 1.2:1, unreadable for many.
    const char* json = R"(
        {"name": "Scene", "rect": {"size": [720, 1280]}, "image": {"sprite": "shape:rect", "color": "#8A8A8A"}},
        {"name": "Text", "rect": {"size": [600, 120]}, "label": {"text": "HHHHHH", "fontSize": 80, "bold": true, "color": "#FF6B5B"}})";
    // The darkest and lightest pixels inside the text's box.
    auto extremes = [](const std::vector<uint8_t>& px) {
        // Luminance lies between 0 and 1, so these starting values make the first pixel set both
        // dark and light.
        float lo = 2, hi = -1;
        Color dark, light;
        // The 600 x 120 box centred at (360, 640) covers x 60..660 and y 580..700; the samples
        // stay inside it.
        for (int y = 590; y < 690; y += 2)
            for (int x = 100; x < 620; x += 2) {
                Color c = ColorOf(At(px, 720, x, y));
                float l = RelativeLuminance(c);
                if (l < lo) lo = l, dark = c;
                if (l > hi) hi = l, light = c;
            }
        return ContrastRatio(dark, light);
    };
    UiScene plain;
    plain.Load(CanvasJson(json));
    EXPECT_LT(extremes(Draw(plain)), 2.f);

    ReadingStyle::SetHighContrast(true);
    UiScene contrast;
    contrast.Load(CanvasJson(json));
    auto px = Draw(contrast);
    EXPECT_GE(extremes(px), 7.f);
    // The plate is behind the text, the scene beyond it.
    EXPECT_TRUE(pixeltest::Near(At(px, 720, 360, 640 - 48), Palette::White, 4) ||
                pixeltest::Near(At(px, 720, 360, 640 - 48), ColorHex(0x000000), 4));
    // x 30 is 30 pixels left of the text box, so the plate may not spread that far.
    EXPECT_TRUE(pixeltest::Near(At(px, 720, 30, 640), ColorHex(0x8A8A8A), 4));
}

TEST_F(Reading, HighContrastGivesButtonsATwoToneEdge) {
    const char* json = R"(
        {"name": "Scene", "rect": {"size": [720, 1280]}, "image": {"sprite": "shape:rect", "color": "#8A8A8A"}},
        {"name": "Btn", "rect": {"size": [300, 100]}, "image": {"sprite": "shape:rect", "color": "#2EC4B6"}, "button": {}})";
    ReadingStyle::SetHighContrast(true);
    UiScene scene;
    scene.Load(CanvasJson(json));
    auto px = Draw(scene);
    // The button spans x 210..510: its edge is black inside, white outside.
    EXPECT_TRUE(pixeltest::Near(At(px, 720, 211, 640), ColorHex(0x000000), 8));
    // Two pixels outside the button's left side at 210, where the grey scene would show without
    // the edge.
    EXPECT_TRUE(pixeltest::Near(At(px, 720, 208, 640), Palette::White, 8));
    EXPECT_TRUE(pixeltest::Near(At(px, 720, 360, 640), Palette::Teal, 4));
    // The same scene is drawn again, which shows that the edge follows the switch at draw time and
    // is not stored in the nodes.
    ReadingStyle::SetHighContrast(false);
    px = Draw(scene);
    EXPECT_TRUE(pixeltest::Near(At(px, 720, 211, 640), Palette::Teal, 4));
}

TEST_F(Reading, TheCheckNamesAMissingIdAndATemplateEnglishThatDrifted) {
    // Builds a one-label template and validates it without instantiating it. Problems from all its
    // components are gathered, so the counts below hold only while the rest of the template is
    // valid.
    auto check = [](const char* label) {
        std::string json = std::string(R"({"name": "Root", "children": [{"name": "Title", "rect": {"size": [300, 80]}, "label": )") +
                           label + "}]}";
        auto proto = Resources::Build(json, "t.json", nullptr);
        std::vector<Component*> all;
        proto->GetComponentsInChildren(all, true);
        ValidationReport rep;
        for (Component* c : all) c->Validate(rep);
        return rep.problems;
    };
    EXPECT_TRUE(check(R"({"text": "PLAY", "textId": "t.play"})").empty());
    auto missing = check(R"({"text": "Hello", "textId": "t.hello"})");
    // One problem per table, English first. The ASSERT guards the indexing that follows.
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_NE(missing[0].find("'t.hello' is missing from en.txt"), std::string::npos);
    EXPECT_NE(missing[1].find("de.txt"), std::string::npos);
    auto drifted = check(R"({"text": "PLAY NOW", "textId": "t.play"})");
    ASSERT_EQ(drifted.size(), 1u);
    EXPECT_NE(drifted[0].find("is not the English of 't.play'"), std::string::npos);
    EXPECT_TRUE(check(R"({"text": "LEVEL 1", "textId": "t.level"})").empty());  // a sample filled in
    // The part after @ picks the table: "Deutsch" agrees with the German name, whereas xx has no
    // table and gives a single problem.
    EXPECT_TRUE(check(R"({"text": "Deutsch", "textId": "language.name@de"})").empty());
    EXPECT_EQ(check(R"({"text": "x", "textId": "language.name@xx"})").size(), 1u);
}

}  // namespace
