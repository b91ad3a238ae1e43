// Drawing and hit testing of UI scenes: topmost-first raycasts honouring UI groups, canvas
// sorting and masks; rendered pixels; captures of capture canvases; culling of long grids.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/CaptureCamera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Palette.h"
#include "platform/ui/RectTransform.h"
#include "tests/render/PixelProbe.h"
#include "tests/ui/UiFixture.h"

using namespace fw;
using uitest::CanvasJson;
using uitest::UiScene;

namespace {

std::vector<std::string> Names(const std::vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (Node* n : nodes) out.push_back(n->name);
    return out;
}

using pixeltest::At;
using pixeltest::Near;
// Scene pictures are compared with one step more leeway than the plain renderer's.
constexpr int kSceneTol = 4;

class SceneRendering : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        renderer = new Renderer();
        ASSERT_TRUE(renderer->Init(720, 1280, true, "ui test"));
    }
    static void TearDownTestSuite() {
        delete renderer;
        renderer = nullptr;
    }
    static inline Renderer* renderer = nullptr;
};

}  // namespace

TEST(RaycastUI, TopmostFirstHonouringGroupsSortingAndMasks) {
    UiScene scene;
    // An overlay canvas earlier in the tree but sorted above the main one.
    scene.Load(CanvasJson(R"({"name": "Modal", "rect": {"size": [100, 100]}, "image": "shape:rect"})", 0, 5,
                          "Overlay"));
    Node* canvas = scene.Load(CanvasJson(R"(
        {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "image": "shape:rect"},
        {"name": "Panel", "rect": {"size": [400, 400]}, "image": "shape:round",
         "children": [{"name": "Top", "rect": {"size": [200, 200]}, "image": "🧦", "button": {},
                       "children": [{"name": "Caption", "rect": {"size": [200, 40]}, "label": "Sock"}]}]},
        {"name": "Window", "rect": {"size": [100, 100], "pos": [0, 500]}, "mask": {},
         "children": [{"name": "Outside", "rect": {"size": [100, 100], "pos": [0, -150]}, "image": "shape:rect"}]})"));
    ASSERT_TRUE(canvas);
    Node* root = scene.engine.Root();
    using V = std::vector<std::string>;
    EXPECT_EQ(Names(SceneRenderer::RaycastUI(root, {360, 640})), (V{"Modal", "Top", "Panel", "Back"}));
    EXPECT_EQ(Names(SceneRenderer::RaycastUI(root, {360 + 150, 640})), (V{"Panel", "Back"}));
    // A group that blocks no raycasts lets the hit through to what lies below.
    canvas->Find("Panel/Top")->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(Names(SceneRenderer::RaycastUI(root, {360 + 80, 640})), (V{"Panel", "Back"}));
    // Clipped away by the mask: the picture below the window is not hit where it is hidden.
    EXPECT_EQ(Names(SceneRenderer::RaycastUI(root, {360, 640 - 350})), (V{"Back"}));
    // Off the canvas nothing is hit; inactive nodes are skipped.
    EXPECT_TRUE(SceneRenderer::RaycastUI(root, {-10, -10}).empty());
    canvas->Find("Back")->SetActive(false);
    EXPECT_FALSE(SceneRenderer::IsPointerOverUI(root, {20, 20}));
}

TEST_F(SceneRendering, DrawsTheImageColourAtItsRectangle) {
    UiScene scene;
    scene.Load(CanvasJson(R"(
        {"name": "Box", "rect": {"size": [100, 100], "pos": [100, 200]}, "image": {"sprite": "shape:rect", "color": "#FF6B5B"}},
        {"name": "Faded", "rect": {"size": [100, 100], "pos": [-200, 0]}, "image": {"sprite": "shape:rect", "color": "#2EC4B6"},
         "group": 0},
        {"name": "Turned", "rect": {"size": [200, 60], "pos": [-200, -300]}, "rot": 30,
         "image": {"sprite": "shape:rect", "color": "#2EC4B6"}})"));
    // A world-space sprite: 1 x 1 world unit at (2, -4), seen through the main camera.
    Node* world = scene.engine.CreateNode("Tree");
    world->localPosition = {2, -4, 0};
    auto* img = world->AddComponent<Image>();
    img->sprite = Sprite::Shape(Sprite::Kind::Rect);
    img->color = Palette::Gold;
    SceneRenderer sr(*renderer);
    sr.RenderFrame(scene.engine.Root());
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadScreenRGB24(px, w, h));
    EXPECT_TRUE(Near(At(px, w, 460, 440), Palette::Coral, kSceneTol));   // (360 + 100, 640 - 200)
    // beside it: the background
    EXPECT_TRUE(Near(At(px, w, 540, 440), Palette::Cream, kSceneTol));
    EXPECT_TRUE(Near(At(px, w, 160, 640), Palette::Cream, kSceneTol));   // a group at opacity 0
    // Turned 30 degrees counter-clockwise about (160, 940): its long axis rises to the right.
    EXPECT_TRUE(Near(At(px, w, 160 + 61, 940 - 35), Palette::Teal, kSceneTol));
    EXPECT_TRUE(Near(At(px, w, 160 + 61, 940 + 35), Palette::Cream, kSceneTol));
    // (360 + 200, 640 + 400)
    EXPECT_TRUE(Near(At(px, w, 560 + 45, 1040 - 45), Palette::Gold, kSceneTol));
    EXPECT_TRUE(Near(At(px, w, 560 + 55, 1040), Palette::Cream, kSceneTol));
    EXPECT_EQ(sr.Stats().drawn, 3);
}

TEST_F(SceneRendering, CapturesACaptureCanvasOnly) {
    UiScene scene;
    Node* share = scene.Load(R"({"name": "Share", "rect": {"size": [720, 720]},
        "components": [{"type": "Canvas", "isCapture": true},
                       {"type": "CanvasScaler", "referenceResolution": [720, 720]}],
        "children": [{"name": "Pic", "rect": {"size": [200, 200]}, "image": {"sprite": "shape:rect", "color": "#2EC4B6"}}]})");
    ASSERT_TRUE(share);
    SceneRenderer sr(*renderer);
    Node* camNode = scene.engine.CreateNode("Capture");
    auto* cap = camNode->AddComponent<CaptureCamera>();
    cap->clearColor = Palette::White;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(cap->RenderToRGB24(share, 360, 360, rgb));
    ASSERT_EQ(rgb.size(), size_t(360) * 360 * 3);
    // 200 of 720 units: 100 px wide
    EXPECT_TRUE(Near(At(rgb, 360, 180, 180), Palette::Teal, kSceneTol));
    EXPECT_TRUE(Near(At(rgb, 360, 120, 180), Palette::White, kSceneTol));
    // Never on screen, never under the pointer.
    sr.RenderFrame(scene.engine.Root());
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadScreenRGB24(px, w, h));
    EXPECT_TRUE(Near(At(px, w, 360, 640), Palette::Cream, kSceneTol));
    EXPECT_TRUE(SceneRenderer::RaycastUI(scene.engine.Root(), {360, 640}).empty());
}

TEST_F(SceneRendering, LongGridInAScrollViewDrawsOnlyWhatShows) {
    UiScene scene;
    std::string cells;
    for (int i = 0; i < 300; ++i)
        cells += std::string(i ? "," : "") + R"({"name": "L)" + std::to_string(i + 1) +
                 R"(", "rect": {"size": [100, 100]}, "image": "shape:round"})";
    Node* canvas = scene.Load(CanvasJson(R"({"name": "View", "rect": {"size": [600, 800]},
        "components": [{"type": "ScrollRect", "content": "View/Content"}],
        "children": [{"name": "Content", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [600, 100]},
            "components": [{"type": "GridLayoutGroup", "cellSize": [100, 100], "spacing": [10, 10],
                            "constraint": 1, "constraintCount": 5},
                           {"type": "ContentSizeFitter"}],
            "children": [)" + cells + "]}]}"));
    ASSERT_TRUE(canvas);
    Node* content = canvas->Find("View/Content");
    EXPECT_NEAR(content->GetComponent<RectTransform>()->Size().y, 60 * 110 - 10, 1e-2f);
    SceneRenderer sr(*renderer);
    sr.RenderFrame(scene.engine.Root());
    EXPECT_EQ(sr.Stats().graphics, 300);
    EXPECT_GT(sr.Stats().drawn, 20);
    EXPECT_LT(sr.Stats().drawn, 60);  // about 8 rows of 5 show in an 800-unit viewport
    // Cells scrolled out of the viewport are not hit either.
    auto hits = SceneRenderer::RaycastUI(scene.engine.Root(), {360, 640 + 390});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->name, "L38");
    EXPECT_TRUE(SceneRenderer::RaycastUI(scene.engine.Root(), {360, 640 + 420}).empty());
}
