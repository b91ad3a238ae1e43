// Every text and icon of the screens stands out from what is behind it: 4.5:1 (text of 24
// canvas units and more 3:1, judged at the smallest size a label may shrink to so its text
// fits), computed from the templates' own colours, in every state the level grid's cells take.
#include "tests/screens/GameScene.h"

#include <cstdio>
#include <functional>
#include <map>

#include "platform/render/Renderer.h"
#include "platform/render/Utf8.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/Palette.h"
#include "core/Toast.h"
#include "core/UiUtil.h"

using namespace game;
using gametest::GameScene;
namespace contrast = fw::contrast;

namespace {

void EachNode(fw::Node* n, const std::function<void(fw::Node*)>& fn) {
    fn(n);
    for (auto& kid : n->Children()) EachNode(kid.get(), fn);
}

std::string PathOf(const fw::Node* n) {
    std::string p = n->name;
    for (const fw::Node* a = n->Parent(); a && a->Parent(); a = a->Parent()) p = a->name + "/" + p;
    return p;
}

}  // namespace

TEST(Contrast, RatiosOfKnownColours) {
    using fw::Color;
    EXPECT_NEAR(fw::ContrastRatio(Color::FromHex("#000000"), Color::FromHex("#FFFFFF")), 21.0, 1e-4);
    EXPECT_NEAR(fw::ContrastRatio(Color::FromHex("#FFFFFF"), Color::FromHex("#FFFFFF")), 1.0, 1e-4);
    // The figures the guidelines publish for these greys on white.
    EXPECT_NEAR(fw::ContrastRatio(Color::FromHex("#767676"), Color::FromHex("#FFFFFF")), 4.54, 0.01);
    EXPECT_NEAR(fw::ContrastRatio(Color::FromHex("#FFFFFF"), Color::FromHex("#949494")), 3.03, 0.01);
    // Half-transparent black over white is the mid grey it shows as.
    const Color half = fw::Over(Color{0, 0, 0, 0.5f}, Color::FromHex("#FFFFFF"));
    EXPECT_NEAR(half.r, 0.5f, 1e-6);
    EXPECT_EQ(contrast::RequiredForText(23.f), 4.5f);
    EXPECT_EQ(contrast::RequiredForText(24.f), 3.0f);
}

TEST(Contrast, TheBackgroundIsWhatIsDrawnBeforeTheNodeAtThatPoint) {
    // A cream screen, a coral button, a label on it; a dimmed (disabled) button halves both.
    fw::Engine engine;
    fw::Node* cam = engine.CreateNode("Main Camera");
    cam->AddComponent<fw::Camera>()->SetPixelSize(720, 1280);
    std::vector<std::string> errors;
    auto proto = fw::Resources::Build(R"({"name": "Root", "components": [{"type": "Canvas"}],
      "rect": {"size": [720, 1280]}, "children": [
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         "image": {"sprite": "shape:rect", "color": "#FFF6E5"}},
        {"name": "Hidden", "active": false, "rect": {"size": [720, 1280]},
         "image": {"sprite": "shape:rect", "color": "#000000"}},
        {"name": "Btn", "rect": {"size": [300, 100]}, "image": {"sprite": "shape:round", "color": "#FF6B5B"},
         "button": {"interactable": false, "disabledAlpha": 0.5},
         "children": [{"name": "Text", "rect": {"size": [280, 80]},
                       "label": {"text": "GO", "fontSize": 40, "color": "#2D2A32"}}]}]})",
                                      "contrast.json", &errors);
    ASSERT_TRUE(proto) << (errors.empty() ? "" : errors[0]);
    fw::Node* root = fw::Resources::Instantiate(proto.get(), nullptr);
    ASSERT_NE(root, nullptr);
    fw::Node* text = root->FindDeep("Text");
    const fw::Vec3 p = text->Position();
    const fw::Color bg = contrast::BackgroundAt(text, p.xy(), fw::Palette::Cream);
    const fw::Color want = fw::Over(fw::Color::FromHex("#FF6B5B80"), fw::Color::FromHex("#FFF6E5"));
    EXPECT_NEAR(bg.r, want.r, 0.01f);
    EXPECT_NEAR(bg.g, want.g, 0.01f);
    EXPECT_NEAR(contrast::ShownAlpha(text, 1.f), 0.5f, 1e-6);
    // Off the button only the cream shows.
    const fw::Color side = contrast::BackgroundAt(text, {p.x + 300, p.y}, fw::Palette::Cream);
    EXPECT_NEAR(side.b, fw::Color::FromHex("#FFF6E5").b, 0.01f);
    // Ink at half strength over a half coral is well under 4.5:1.
    EXPECT_LT(contrast::LabelContrast(*text->GetComponent<fw::Label>(), fw::Palette::Cream), 3.0);
}

TEST_F(GameScene, EveryLabelOfTheScreensIsReadableOnItsBackground) {
    SectionSettings::SetLastLevel(12);  // the grid shows passed, frontier and locked cells
    Open();
    if (auto* t = Toast::instance.get()) {  // a toast showing, as after Save
        t->container->SetActive(true);
        UiUtil::SetText(t->text.get(), "Saved to /home/player/Pictures/Fumewick.png");
    }
    int checked = 0;
    EachNode(scene, [&](fw::Node* n) {
        auto* label = n->GetComponent<fw::Label>();
        if (!label || fw::TextGlyphCount(label->text) == 0) return;
        ++checked;
        const float got = contrast::LabelContrast(*label, fw::Palette::Cream);
        const float need = contrast::RequiredForText(label->FloorSize());
        EXPECT_GE(got, need) << PathOf(n) << " \"" << label->text << "\" is " << got << ":1";
    });
    EXPECT_GT(checked, 60);  // the whole scene was walked, 300 cell numbers among them
}

// Icons are the emoji pictures of the screens' images (the art drawn as skeletal pictures
// and emoji inside labels are illustration). The better half of each picture must stand out
// by 4.5:1 from what is behind it.
TEST_F(GameScene, EveryIconOfTheScreensStandsOutFromItsBackground) {
    SectionSettings::SetLastLevel(12);
    Open();
    fw::Renderer r;
    ASSERT_TRUE(r.Init(64, 64, true, "icons"));
    std::map<std::string, float> measured;  // emoji + background -> contrast
    int checked = 0;
    EachNode(scene, [&](fw::Node* n) {
        auto* img = n->GetComponent<fw::Image>();
        if (!img || img->sprite.kind != fw::Sprite::Kind::Emoji) return;
        const fw::Color bg = contrast::BackgroundAt(n, n->Position().xy(), fw::Palette::Cream);
        char key[64];
        std::snprintf(key, sizeof key, "%s %.3f %.3f %.3f", img->sprite.emoji.c_str(), bg.r, bg.g, bg.b);
        auto it = measured.find(key);
        if (it == measured.end()) {
            std::vector<uint8_t> px;
            int w = 0, h = 0;
            ASSERT_TRUE(r.BeginTarget(96, 96));
            r.DrawEmoji(img->sprite.emoji, {0, 0, 96, 96}, 0, {1, 1, 1, 1});
            ASSERT_TRUE(r.EndTargetRGBA32(px, w, h));
            it = measured.emplace(key, contrast::IconContrast(px.data(), w, h, bg)).first;
        }
        ++checked;
        EXPECT_GE(it->second, contrast::kText) << PathOf(n) << " " << img->sprite.emoji << " is "
                                              << it->second << ":1";
    });
    EXPECT_GT(checked, 20);
}
