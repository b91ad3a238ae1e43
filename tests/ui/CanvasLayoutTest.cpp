// Canvas placement and scaling, anchors, camera conversions, grid and line layouts, scroll views.
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiFixture.h"

using namespace fw;
using uitest::CanvasJson;
using uitest::ExpectNear;
using uitest::UiScene;

// Match 0 keeps the canvas 720 units wide and match 1 keeps it 1280 high. At 1920x1080, match 0
// scales by 1920 / 720 = 2.667, which gives a height of 1080 / 2.667 = 405. Match 1 scales by 1080
// / 1280 = 0.84375, which gives a width of about 2275.6. At 450x800 both ratios are 0.625, so the
// match makes no difference.
TEST(CanvasScaler, SizesTheCanvasForTheWindow) {
    struct Case {
        int w, h;
        float match;
        Vec2 size;  // canvas units
    };
    const Case cases[] = {
        {720, 1280, 0, {720, 1280}},  {720, 1280, 1, {720, 1280}},
        {450, 800, 0, {720, 1280}},   {450, 800, 1, {720, 1280}},
        {1920, 1080, 0, {720, 405}},  {1920, 1080, 1, {1920.f / 0.84375f, 1280}},
    };
    for (const Case& c : cases) {
        UiScene scene(c.w, c.h);
        // The camera is off the origin, so a canvas that stayed at 0, 0 would fail the position
        // check below.
        scene.camera->node()->localPosition = {2, -1, -10};
        Node* canvas = scene.Load(CanvasJson("", c.match));
        ASSERT_TRUE(canvas);
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " +
                           std::to_string(c.match);
        Vec2 size = canvas->GetComponent<RectTransform>()->Size();
        EXPECT_NEAR(size.x, c.size.x, 0.05f) << what;
        EXPECT_NEAR(size.y, c.size.y, 0.05f) << what;
        // 1 canvas unit spans (2 * 6.4 / H) * scaleFactor world units: the canvas fills the view.
        EXPECT_NEAR(canvas->localScale.y * size.y, 12.8f, 1e-3f) << what;
        ExpectNear(canvas->Position(), {2, -1, 0}, 1e-4f, what.c_str());
        // At this size the scale factor is 1, which leaves 12.8 / 1280 = 0.01 world units per
        // canvas unit.
        if (c.w == 720) {
            EXPECT_NEAR(canvas->localScale.x, 0.01f, 1e-6f) << what;
        }
    }
}

TEST(RectTransform, AnchorsStretchAndPinThroughAResize) {
    UiScene scene(720, 1280);
    Node* canvas = scene.Load(CanvasJson(R"(
        {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
        {"name": "Pin", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [100, 50], "pos": [-20, -30]}})",
                                      1));
    ASSERT_TRUE(canvas);
    auto* crt = canvas->GetComponent<RectTransform>();
    auto* fill = canvas->Find("Fill")->GetComponent<RectTransform>();
    auto* pin = canvas->Find("Pin")->GetComponent<RectTransform>();
    // Run after every resize. It compares with the canvas's current size, not fixed numbers, so
    // one set of checks serves all three windows.
    auto check = [&](const char* when) {
        Vec2 cs = crt->Size();
        Vec2 fs = fill->Size();
        EXPECT_NEAR(fs.x, cs.x, 1e-3f) << when;
        EXPECT_NEAR(fs.y, cs.y, 1e-3f) << when;
        // Fill has to match the canvas in all four world corners, not just in size, which would
        // miss a shifted rectangle.
        Vec3 fc[4], cc[4], pc[4];
        fill->GetWorldCorners(fc);
        crt->GetWorldCorners(cc);
        for (int i = 0; i < 4; ++i) ExpectNear(fc[i], cc[i], 1e-4f, when);
        // The pin's top-right corner stays 20 left of and 30 below the canvas's top-right.
        pin->GetWorldCorners(pc);
        // Back in canvas units, with the origin at the canvas's centre, the canvas's own top-right
        // corner is at half its size.
        Vec3 local = canvas->InverseTransformPoint(pc[2]);
        EXPECT_NEAR(local.x, cs.x * 0.5f - 20, 1e-2f) << when;
        EXPECT_NEAR(local.y, cs.y * 0.5f - 30, 1e-2f) << when;
    };
    check("at 720x1280");
    scene.camera->SetPixelSize(1920, 1080);  // landscape: the canvas gets much wider
    // Placed by hand here, so the new size shows without a frame; the next resize leaves it to
    // Tick.
    canvas->GetComponent<Canvas>()->Place();
    // 1920 / 0.84375 is about 2275.6, since match 1 fixes the height.
    EXPECT_GT(crt->Size().x, 2000);
    check("at 1920x1080");
    scene.camera->SetPixelSize(450, 800);
    scene.engine.Tick(1 / 60.f);  // the canvas follows by itself
    // 450 / 0.625 = 720, the starting width again.
    EXPECT_NEAR(crt->Size().x, 720, 1e-2f);
    check("at 450x800");
}

TEST(Camera, ConvertsBetweenScreenAndWorld) {
    UiScene scene(720, 1280);
    Camera* cam = scene.camera;
    // The view is 12.8 world units high, so 1280 pixels give 100 per unit.
    EXPECT_NEAR(cam->PixelsPerUnit(), 100, 1e-4f);
    EXPECT_NEAR(cam->Aspect(), 0.5625f, 1e-6f);
    ExpectNear(cam->ScreenToWorldPoint(Vec2{360, 640}, 10), {0, 0, 0}, 1e-5f, "centre");
    // Screen y grows downwards and world y upwards, so pixel 0, 0 has a positive y. Half the
    // view's width is 6.4 * 0.5625 = 3.6. The second argument is the distance in front of the
    // camera: 0 stays at its z of -10, and 5 gives -5 below.
    ExpectNear(cam->ScreenToWorldPoint(Vec2{0, 0}, 0), {-3.6f, 6.4f, -10}, 1e-5f, "top-left");
    ExpectNear(cam->ScreenToWorldPoint(Vec2{720, 1280}, 5), {3.6f, -6.4f, -5}, 1e-5f, "bottom-right");
    // 360 + 1.5 * 100 = 510 across, and 640 + 2 * 100 = 840 down.
    Vec2 px = cam->WorldToScreenPoint({1.5f, -2, 0});
    EXPECT_NEAR(px.x, 510, 1e-3f);
    EXPECT_NEAR(px.y, 840, 1e-3f);
    cam->node()->localPosition = {1, 2, -10};
    ExpectNear(cam->ScreenToWorldPoint(Vec2{360, 640}, 10), {1, 2, 0}, 1e-5f, "moved camera");
    // UI local units through the canvas: the screen centre is the canvas centre.
    Node* canvas = scene.Load(CanvasJson(""));
    // At 720x1280 a pixel is one canvas unit, so the top-left pixel is half the canvas away from
    // its centre. The camera has moved by now, but the canvas is placed in front of it, so the
    // offset drops out.
    Vec2 local = Canvas::ScreenToLocalPoint(canvas, {0, 0});
    EXPECT_NEAR(local.x, -360, 1e-2f);
    EXPECT_NEAR(local.y, 640, 1e-2f);
    Vec2 back = Canvas::LocalToScreenPoint(canvas, {-360, 640});
    EXPECT_NEAR(back.x, 0, 1e-2f);
    EXPECT_NEAR(back.y, 0, 1e-2f);
}

namespace {
// Joins n nodes, named C0 onwards, with commas but without brackets, so the caller can put them
// into a children array. Any extra fields go inside each node, after its rect, and have to bring
// their own leading comma.
std::string Cells(int n, const std::string& extra = "") {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) +
             R"(", "rect": {"size": [40, 40]})" + extra + "}";
    return s;
}
}  // namespace

TEST(GridLayout, PlacesTwelveCellsRowByRow) {
    UiScene scene;
    Node* canvas = scene.Load(CanvasJson(R"({"name": "Grid", "rect": {"size": [500, 400]},
        "components": [{"type": "GridLayoutGroup", "cellSize": [100, 100], "spacing": [10, 20],
                        "paddingLeft": 5, "paddingTop": 7, "constraint": 1, "constraintCount": 4}],
        "children": [)" + Cells(12) + "]}"));
    ASSERT_TRUE(canvas);
    Node* grid = canvas->Find("Grid");
    // Grid rectangle: x -250..250, y -200..200; cells are centred (pivot 0.5).
    auto at = [](int col, int row) { return Vec3{-250 + 5 + col * 110 + 50.f, 200 - 7 - row * 120 - 50.f, 0}; };
    struct Case {
        int index, col, row;
    };
    // With 4 columns, index 5 falls in column 1 of row 1, at -85, 23. Index 3 ends the first row
    // and 11 is the last cell.
    for (Case c : {Case{0, 0, 0}, Case{3, 3, 0}, Case{5, 1, 1}, Case{11, 3, 2}}) {
        Node* cell = grid->Child(c.index);
        ExpectNear(cell->localPosition, at(c.col, c.row), 1e-3f, cell->name.c_str());
        Vec2 s = cell->GetComponent<RectTransform>()->Size();
        // The cells were loaded as 40 x 40, so this shows that the grid sets their size as well as
        // their place.
        EXPECT_EQ(s, (Vec2{100, 100})) << cell->name;
    }
    // A changed constraint is laid out by a forced rebuild...
    grid->GetComponent<GridLayoutGroup>()->constraintCount = 3;
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->GetComponent<RectTransform>());
    // With 3 columns, index 3 starts the second row.
    ExpectNear(grid->Child(3)->localPosition, at(0, 1), 1e-3f, "C3 after 3 columns");
    // ...and a hidden child by the next frame's check.
    scene.engine.Tick(1 / 60.f);
    grid->Child(0)->SetActive(false);
    scene.engine.Tick(1 / 60.f);
    // Child still counts the hidden C0, but the grid does not. C1 therefore takes the first slot,
    // and C4 is the fourth visible cell, the first of row two.
    ExpectNear(grid->Child(1)->localPosition, at(0, 0), 1e-3f, "C1 after C0 hidden");
    ExpectNear(grid->Child(4)->localPosition, at(0, 1), 1e-3f, "C4 after C0 hidden");
}

TEST(LineLayout, RowsAndStacksHonourExpandFlagsAndAlignment) {
    // A 300 x 200 rectangle (x -150..150, y -100..100) padded 10 left and 20 top holds three
    // children of 40 x 30, 60 x 50 and 20 x 10, 5 apart. Positions are the children's centres.
    struct Case {
        const char* what;
        const char* layout;  // component fields
        // Padding leaves 290 x 180. The children and gaps of the row take 40 + 60 + 20 + 2 * 5 =
        // 130 of the width, and filling shares the other 160 equally: 53.333 each, so 40 becomes
        // 93.333. The stack uses 100 of its height, and the other 80 adds 26.667 to each child.
        Vec2 size[3];
        // The padded area starts at x -140 and y 80. In the plain row, A is centred at -140 + 20 =
        // -120 and B at -140 + 40 + 5 + 30 = -65. Centring moves the row by half the spare 160, so
        // A goes to -40. Across the line the middle is (80 - 100) / 2 = -10, not 0, because only
        // the top is padded.
        Vec2 centre[3];
    } cases[] = {
        {"row, heights stretched, upper left",
         R"("type": "HorizontalLayoutGroup")",
         {{40, 180}, {60, 180}, {20, 180}}, {{-120, -10}, {-65, -10}, {-20, -10}}},
        {"row, own heights, middle centre",
         R"("type": "HorizontalLayoutGroup", "childForceExpandHeight": false, "childAlignment": 4)",
         {{40, 30}, {60, 50}, {20, 10}}, {{-40, -10}, {15, -10}, {60, -10}}},
        {"row, widths filled, lower right",
         R"("type": "HorizontalLayoutGroup", "childForceExpandWidth": true,
            "childForceExpandHeight": false, "childAlignment": 8)",
         {{93.333f, 30}, {113.333f, 50}, {73.333f, 10}},
         {{-93.333f, -85}, {15, -75}, {113.333f, -95}}},
        {"stack, widths stretched, upper left",
         R"("type": "VerticalLayoutGroup")",
         {{290, 30}, {290, 50}, {290, 10}}, {{5, 65}, {5, 20}, {5, -15}}},
        {"stack, own widths, middle right",
         R"("type": "VerticalLayoutGroup", "childForceExpandWidth": false, "childAlignment": 5)",
         {{40, 30}, {60, 50}, {20, 10}}, {{130, 25}, {120, -20}, {140, -55}}},
        {"stack, heights filled, lower left",
         R"("type": "VerticalLayoutGroup", "childForceExpandWidth": false,
            "childForceExpandHeight": true, "childAlignment": 6)",
         {{40, 56.667f}, {60, 76.667f}, {20, 36.667f}},
         {{-120, 51.667f}, {-110, -20}, {-130, -81.667f}}},
    };
    // Each case gets its own scene. c.layout holds just the leading fields of the component, and
    // the spacing and padding shared by all cases are appended to it. Cases that leave out the
    // flags and alignment also check the defaults: stretched across the line, not filled along it,
    // upper left.
    for (const Case& c : cases) {
        UiScene scene;
        Node* canvas = scene.Load(CanvasJson(std::string(R"({"name": "Line", "rect": {"size": [300, 200]},
            "components": [{)") + c.layout + R"(, "spacing": 5, "paddingLeft": 10, "paddingTop": 20}],
            "children": [{"name": "A", "rect": {"size": [40, 30]}},
                         {"name": "B", "rect": {"size": [60, 50]}},
                         {"name": "C", "rect": {"size": [20, 10]}}]})"));
        ASSERT_TRUE(canvas) << c.what;
        Node* line = canvas->Find("Line");
        for (int i = 0; i < 3; ++i) {
            Node* child = line->Child(i);
            ExpectNear(child->localPosition, Vec3{c.centre[i].x, c.centre[i].y, 0}, 1e-2f, c.what);
            Vec2 s = child->GetComponent<RectTransform>()->Size();
            EXPECT_NEAR(s.x, c.size[i].x, 1e-2f) << c.what << " " << child->name;
            EXPECT_NEAR(s.y, c.size[i].y, 1e-2f) << c.what << " " << child->name;
        }
    }
}

TEST(LineLayout, PreferredSizeSumsAlongTheLineAndTakesTheLargestAcross) {
    // Children keep their own size across the line (a stretched child would count as stretched).
    UiScene scene;
    // The text ends by closing both the array and the node around it, so each layout's own JSON
    // stops just before children.
    const std::string kids = R"("children": [{"name": "A", "rect": {"size": [40, 30]}},
                                              {"name": "B", "rect": {"size": [60, 50]}}]})";
    Node* canvas = scene.Load(CanvasJson(
        R"({"name": "Row", "rect": {"size": [300, 200]}, "components": [{"type":
            "HorizontalLayoutGroup", "childForceExpandHeight": false, "spacing": 5,
            "paddingLeft": 10, "paddingTop": 20}], )" +
        kids + R"(, {"name": "Stack", "rect": {"size": [300, 200]}, "components": [{"type":
            "VerticalLayoutGroup", "childForceExpandWidth": false, "spacing": 5,
            "paddingLeft": 10, "paddingTop": 20}], )" + kids));
    ASSERT_TRUE(canvas);
    // The row needs 115 x 70 and the stack 70 x 105. Their actual 300 x 200 plays no part, and
    // neither does C's absence from a rule: gaps count between children, so two children have one.
    EXPECT_EQ(canvas->Find("Row")->GetComponent<HorizontalLayoutGroup>()->PreferredSize(),
              (Vec2{10 + 40 + 5 + 60, 20 + 50}));
    EXPECT_EQ(canvas->Find("Stack")->GetComponent<VerticalLayoutGroup>()->PreferredSize(),
              (Vec2{10 + 60, 20 + 30 + 5 + 50}));
}

TEST(ScrollRect, NormalizedPositionClampsAndMovesContent) {
    UiScene scene;
    Node* canvas = scene.Load(CanvasJson(R"({"name": "View", "rect": {"size": [400, 400]},
        "components": [{"type": "ScrollRect", "content": "View/Content", "movementType": 2}],
        "children": [{"name": "Content", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [400, 1000]}}]})"));
    ASSERT_TRUE(canvas);
    auto* scroll = canvas->Find("View")->GetComponent<ScrollRect>();
    // Anchor and pivot are both at the top middle, so the content's local y is the height of its
    // top edge above the view's centre.
    Node* content = canvas->Find("View/Content");
    ASSERT_TRUE(scroll && content);
    EXPECT_NEAR(content->localPosition.y, 200, 1e-3f);  // top of the content at the view's top
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4f);
    struct Case {
        float set, want, contentY;
    };
    // The content is 1000 high in a view of 400, which leaves 600 to scroll. The top is at y 200
    // and normalized 1, so y = 200 + (1 - value) * 600: 0.5 gives 500 and 0 gives 800. Values
    // outside 0 to 1 end up at the nearer limit.
    for (Case c : {Case{0, 0, 800}, Case{0.5f, 0.5f, 500}, Case{1.5f, 1, 200}, Case{-1, 0, 800}}) {
        scroll->SetNormalizedPosition({0, c.set});
        EXPECT_NEAR(scroll->NormalizedPosition().y, c.want, 1e-4f) << "set " << c.set;
        EXPECT_NEAR(content->localPosition.y, c.contentY, 1e-3f) << "set " << c.set;
    }
    // Dragging the finger up 100 px (= 100 canvas units at 720x1280) lifts the content.
    scroll->SetNormalizedPosition({0, 1});
    PointerEventData e;
    e.position = {360, 640};
    scroll->OnBeginDrag(e);
    // Screen y grows downwards, so going from 640 to 540 is a move up.
    e.position = {360, 540};
    scroll->OnDrag(e);
    EXPECT_NEAR(content->localPosition.y, 300, 1e-2f);
    // Clamped: pulling down past the top goes no further than the top.
    e.position = {360, 900};
    // The finger is now 260 below where it began. Unclamped, the content would go to 200 - 260 =
    // -60.
    scroll->OnDrag(e);
    EXPECT_NEAR(content->localPosition.y, 200, 1e-2f);
    scroll->OnEndDrag(e);
}

TEST(ScrollRect, ElasticContentSpringsBack) {
    UiScene scene;
    Node* canvas = scene.Load(CanvasJson(R"({"name": "View", "rect": {"size": [400, 400]},
        "components": [{"type": "ScrollRect", "content": "View/Content"}],
        "children": [{"name": "Content", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [400, 1000]}}]})"));
    // No movementType is given in this scene, so the test also relies on elastic being the
    // default.
    auto* scroll = canvas->Find("View")->GetComponent<ScrollRect>();
    Node* content = canvas->Find("View/Content");
    scene.engine.Tick(1 / 60.f);
    PointerEventData e;
    e.position = {360, 640};
    scroll->OnBeginDrag(e);
    e.position = {360, 740};  // pull down 100 at the top: the rubber band gives less
    scroll->OnDrag(e);
    float pulled = content->localPosition.y;
    // A free drag would land at 100. The content has to give way, but by less than the finger
    // moved.
    EXPECT_LT(pulled, 200);
    EXPECT_GT(pulled, 100);
    scroll->OnEndDrag(e);
    // One second of frames, in which the spring has to bring the content to within half a unit of
    // the top.
    for (int i = 0; i < 60; ++i) scene.engine.Tick(1 / 60.f);
    EXPECT_NEAR(content->localPosition.y, 200, 0.5f);
}

TEST(LineLayout, LaysOutAgainOnlyWhenSomethingChanged) {
    // A stack of three children inside a holder it stretches over. C0 is pushed aside by hand
    // before each change: the next frame puts it back only when the layout ran again.
    struct Case {
        const char* what;
        // The change gets both nodes, because the stack's size follows from the holder's: its
        // anchors stretch over it.
        std::function<void(Node* holder, Node* stack)> change;
        // Whether the layout is expected to run in the next frame.
        bool laidOut;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Node*, Node*) {}, false},
        {"a child moved by hand", [](Node*, Node* s) { s->Child(2)->localPosition.x += 5; }, false},
        {"a child hidden", [](Node*, Node* s) { s->Child(2)->SetActive(false); }, true},
        {"a child added", [](Node*, Node* s) {
             // The new node needs a RectTransform with a size to take part in the stack.
             s->engine()->CreateNode("C3", s)->AddComponent<RectTransform>()->SetSize({40, 40});
         }, true},
        {"a child moved among its siblings", [](Node*, Node* s) { s->Child(2)->SetAsFirstSibling(); }, true},
        {"a child resized", [](Node*, Node* s) {
             s->Child(2)->GetComponent<RectTransform>()->SetSize({40, 80});
         }, true},
        {"a child destroyed", [](Node*, Node* s) { s->Child(2)->Destroy(); }, true},
        {"its own size changed", [](Node* h, Node*) {
             // The stack itself is not touched; its size changes through its anchors, and it has
             // to notice that.
             h->GetComponent<RectTransform>()->SetSize({400, 300});
         }, true},
    };
    for (const Case& c : cases) {
        UiScene scene;
        Node* canvas = scene.Load(CanvasJson(R"({"name": "Holder", "rect": {"size": [300, 200]},
            "children": [{"name": "Stack", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                          "vlayout": 5, "children": [)" + Cells(3) + "]}]}"));
        ASSERT_TRUE(canvas) << c.what;
        Node* holder = canvas->Find("Holder");
        Node* stack = canvas->Find("Holder/Stack");
        // This frame settles the first layout, so the next one has just the case's change to react
        // to.
        scene.engine.Tick(1 / 60.f);
        // Taken before the change, because moving C2 to the front shifts the indices and Child(0)
        // would then be another node.
        Node* c0 = stack->Child(0);
        const float laidOutX = c0->localPosition.x;
        // The push is itself a move by hand. The "nothing" case shows that it does not set off a
        // layout, so it can serve as the marker.
        c0->localPosition.x += 1000;
        c.change(holder, stack);
        scene.engine.Tick(1 / 60.f);
        // C0 is back at its old x if the layout ran and still 1000 away if it did not. Only x is
        // compared, since changes such as a new order may move C0 up or down.
        EXPECT_NEAR(c0->localPosition.x, c.laidOut ? laidOutX : laidOutX + 1000, 1e-3f) << c.what;
    }
}
