// Pinch zoom: one fixed step per frame in which exactly two touches both moved, only while a
// drag is under way on the node; limits, clamps, the win check and the locks.
#include "behaviours/Zoom.h"
#include "tests/behaviours/BehaviourFixture.h"

using namespace game;
using behaviour_test::BehaviourFixture;

namespace {

class PinchTest : public BehaviourFixture {
protected:
    // A picture "Pic" (400 x 400 at the centre) carrying the pinch component `cls` (extra
    // fields in `fields`), a Level whose hint is "Pic/Hint", and a relay calling Drag / Exit.
    fw::Node* Scene(const std::string& cls, const std::string& fields = "") {
        Build(R"({"name": "Pic", "rect": [400, 400], "image": "🌻",
                  "relay": {"Drag": ")" + cls + R"(.Drag", "EndDrag": ")" + cls + R"(.Exit"},
                  "components": [{"type": "Level", "hint": "Pic/Hint"},
                                 {"type": ")" + cls + R"(", "parentObject": "Pic")" + fields + R"(}],
                  "children": [{"name": "Hint", "rect": [50, 50]}]})");
        pic = Find("Pic");
        return pic;
    }
    // Finger 0 on the picture, finger 1 below it; finger 0 moves far enough to start the drag.
    void PutFingers(bool onNode = true) {
        f0 = onNode ? fw::Vec2{360, 640} : fw::Vec2{100, 100};
        f1 = {360, 1100};
        Down(0, f0);
        Down(1, f1);
        Frame();
        f0.y -= 20;
        Move(0, f0);
        Frame();  // finger 1 stationary: no step yet
    }
    // One frame in which both fingers move `closer` pixels towards each other (negative:
    // apart). parallel: both move the same way instead, the distance unchanged.
    void PinchFrame(float closer, bool parallel = false) {
        f0.y += closer;
        f1.y += parallel ? closer : -closer;
        Move(0, f0);
        Move(1, f1);
        Frame();
    }
    float ScaleX() const { return pic->localScale.x; }

    fw::Node* pic = nullptr;
    fw::Vec2 f0, f1;
};

}  // namespace

TEST_F(PinchTest, ZoomInShrinksOneStepPerClosingFrameAndWinsAtHalfSize) {
    AddGameController();
    Scene("ZoomIn");
    PutFingers();
    ASSERT_TRUE(Get<ZoomIn>("Pic")->_bool);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    for (int i = 1; i <= 7; ++i) {
        PinchFrame(6);
        EXPECT_NEAR(ScaleX(), 1 - 0.07f * i, 1e-5f) << "frame " << i;
        EXPECT_NEAR(pic->localScale.y, 1 - 0.07f * i, 1e-5f);
        EXPECT_EQ(UIController::currentState, UIController::State::Play);
    }
    PinchFrame(6);  // the eighth frame: 0.44 clamped to the lower limit 0.5
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    EXPECT_TRUE(Get<ZoomIn>("Pic")->_boolItem);
    EXPECT_FALSE(Find("Hint")->ActiveSelf());
    EXPECT_EQ(UIController::currentState, UIController::State::None);  // the win check ran
    PinchFrame(-6);
    PinchFrame(6);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);  // locked
}

TEST_F(PinchTest, OnlyTwoMovingTouchesPinch) {
    Scene("ZoomIn", R"(, "isZoomOut": true)");
    PutFingers();
    EXPECT_FLOAT_EQ(ScaleX(), 1);  // finger 0 started the drag alone
    struct Case { const char* what; std::function<void()> frame; };
    const Case cases[] = {
        {"finger 1 held still", [&] { f0.y += 6; Move(0, f0); Frame(); }},
        {"finger 0 held still", [&] { f1.y -= 6; Move(1, f1); Frame(); }},
        {"three fingers", [&] {
             Down(2, {600, 300});
             Frame();
             PinchFrame(6);
             Move(2, {610, 300});
             PinchFrame(6);
             Up(2, {610, 300});
             Frame();
         }},
    };
    for (const Case& c : cases) {
        c.frame();
        EXPECT_FLOAT_EQ(ScaleX(), 1) << c.what;
    }
    PinchFrame(6);  // both move again: one step
    EXPECT_NEAR(ScaleX(), 0.93f, 1e-5f);
    Up(1, f1);
    Frame();
    for (int i = 0; i < 3; ++i) {  // one finger alone
        f0.y += 10;
        Move(0, f0);
        Frame();
    }
    EXPECT_NEAR(ScaleX(), 0.93f, 1e-5f);
}

TEST_F(PinchTest, NoPinchWithoutADragOnTheNode) {
    Scene("ZoomIn");
    PutFingers(false);
    EXPECT_FALSE(Get<ZoomIn>("Pic")->_bool);
    for (int i = 0; i < 4; ++i) PinchFrame(6);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    EXPECT_EQ(LogCount("Drag"), 0);
}

TEST_F(PinchTest, TheEndOfTheDragStopsThePinch) {
    Scene("ZoomIn");
    PutFingers();
    PinchFrame(6);
    Up(0, f0);
    Frame();
    EXPECT_FALSE(Get<ZoomIn>("Pic")->_bool);
    EXPECT_EQ(LogCount("EndDrag"), 1);
    Down(0, {100, 100});  // a new finger 0 off the node
    Frame();
    f0 = {100, 100};
    for (int i = 0; i < 3; ++i) PinchFrame(6);
    EXPECT_NEAR(ScaleX(), 0.93f, 1e-5f);
}

TEST_F(PinchTest, LimitsAndClampsOfTheOppositeDirections) {
    // class, extra fields, start scale, finger move per frame (+ closing), expected scale, won
    struct Case { const char* cls; const char* fields; float start, closer, after; bool won; };
    const Case cases[] = {
        {"ZoomIn", "", 0.55f, 6, 0.5f, true},
        {"ZoomIn", "", 1.f, -6, 1.f, false},                       // no opposite direction
        {"ZoomIn", R"(, "isZoomOut": true)", 1.97f, -6, 2.f, false},  // 2.04 set to 2
        {"ZoomIn", R"(, "isZoomOut": true)", 2.f, -6, 2.f, false},
        {"ZoomOut", "", 1.95f, -6, 2.02f, true},
        {"ZoomOut", "", 1.f, 6, 1.f, false},
        {"ZoomOut", R"(, "isZoomIn": true)", 0.55f, 6, 0.5f, false},  // 0.48 set to 0.5
        {"ZoomOut", R"(, "isZoomIn": true)", 1.f, 6, 0.93f, false},
        {"TuanZoomIn", "", 1.f, -6, 1.f, false},                   // never grows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + c.fields + " from " + std::to_string(c.start));
        UIController::currentState = UIController::State::Play;
        AddGameController();
        Scene(c.cls, c.fields);
        pic->localScale = {c.start, c.start, 1};
        PutFingers();
        PinchFrame(c.closer);
        EXPECT_NEAR(ScaleX(), c.after, 1e-5f);
        EXPECT_EQ(UIController::currentState == UIController::State::None, c.won);
        Up(0, f0);
        Up(1, f1);
        Frame();
        canvas->Destroy();
        Frame();
    }
}

TEST_F(PinchTest, TuanZoomInLocksItsStaticFlagAtHalfSize) {
    TuanZoomIn::_boolItem = true;  // left over from another level: cleared when first enabled
    Scene("TuanZoomIn");
    EXPECT_FALSE(TuanZoomIn::_boolItem);
    pic->localScale = {0.6f, 0.6f, 1};
    PutFingers();
    PinchFrame(6);
    EXPECT_NEAR(ScaleX(), 0.53f, 1e-5f);
    EXPECT_FALSE(TuanZoomIn::_boolItem);
    PinchFrame(6);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    EXPECT_TRUE(TuanZoomIn::_boolItem);
    PinchFrame(6);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    TuanZoomIn::_boolItem = false;
}

TEST_F(PinchTest, PinchZoomShrinksEvenWhenTheDistanceIsUnchangedAndLocksAtHalf) {
    Scene("PinchZoom");
    PutFingers();
    PinchFrame(4, true);  // parallel: d = 0 still shrinks
    EXPECT_NEAR(ScaleX(), 0.9f, 1e-5f);
    PinchFrame(-6);  // opening: nothing
    EXPECT_NEAR(ScaleX(), 0.9f, 1e-5f);
    for (int i = 0; i < 6; ++i) PinchFrame(6);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    EXPECT_TRUE(Get<PinchZoom>("Pic")->_boolItem);
}

TEST(PinchValidate, TheZoomedNodeMustBeSet) {
    ZoomIn z;
    fw::ValidationReport r;
    z.Validate(r);
    EXPECT_EQ(r.problems, std::vector<std::string>{"field parentObject is not set"});
    EXPECT_FLOAT_EQ(ZoomOut().MIN_SCALE, 0.1f);
    EXPECT_FLOAT_EQ(PinchZoom().scale_factor, 0.1f);
}
