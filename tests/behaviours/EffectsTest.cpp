// Scale, rotate and rope effects: timing of the self-running pops, the watchers that act once
// on an early-level flag, the cord puzzle's locks and the cord cutter.
#include <cmath>

#include "behaviours/Characters.h"
#include "behaviours/Hints.h"
#include "behaviours/MoveSwipe.h"
#include "behaviours/RopeEffects.h"
#include "behaviours/ScaleEffects.h"
#include "behaviours/Swipes.h"
#include "behaviours/TrueFall.h"
#include "early_levels/Lv18_Zoom.h"
#include "early_levels/Lv19_Zoom.h"
#include "early_levels/Lv1_Swipe.h"
#include "early_levels/Lv22_Zoom.h"
#include "early_levels/Lv23_Zoom.h"
#include "early_levels/Lv6_ManaHint.h"
#include "early_levels/Lv6_Move.h"
#include "tests/behaviours/BehaviourFixture.h"

using namespace game;
using behaviour_test::BehaviourFixture;

namespace {

// The watched flags and the result flags are both statics shared between scenes. A watched flag
// left set would make an effect fire at the start of the next scene, before the test raises it.
void ClearFlags() {
    Player::_boolPlayer = false;
    Other::_boolOther = false;
    ManaHint::_boolHintOff = ManaHint_3::_boolHintOff = false;
    TrueFall::_boolTrue = false;
    Lv18_Zoom::_boolItem = Lv19_Zoom::_boolItem = Lv22_Zoom::_boolItem = Lv23_Zoom::_boolItem = false;
    Lv1_Swipe::swipe = false;
    Lv6_ManaHint::_boolHintOff = false;
    Lv6_Move::_bool = false;
    MoveSwipe_1::_boolItem = false;
    Swipes::swipe = false;
}

// Clears the flags on both sides of a test: before it for its own sake, and after it so that other
// suites in the same process do not inherit them.
class EffectsTest : public BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        ClearFlags();
    }
    void TearDown() override {
        ClearFlags();
        BehaviourFixture::TearDown();
    }
};

}  // namespace

// Both nodes start at scale 0, so any size seen later comes from the component. ScaleX is full at
// 0.3 s, back near 0 at 0.6 s and gone by 0.7 s; ScaleTrue is slower and gone by 1.02 s.
TEST_F(EffectsTest, PopsRemoveTheirNodeAtTheirTime) {
    Build(R"({"name": "Fx", "children": [
        {"name": "X", "rect": [100, 100], "scale": 0, "components": [{"type": "ScaleX"}]},
        {"name": "T", "rect": [100, 100], "scale": 0, "components": [{"type": "ScaleTrue"}]}]})");
    // Held as Ref because the effects destroy their own nodes. A Ref turns false then, while a raw
    // pointer would be left dangling.
    fw::Ref<fw::Node> x = Find("X"), t = Find("T");
    RunFor(0.3f);
    EXPECT_NEAR(x->localScale.x, 1, 0.02f);
    EXPECT_LT(t->localScale.x, 0.95f);
    RunFor(0.3f);
    EXPECT_NEAR(x->localScale.x, 0, 0.02f);
    // At 0.6 s the node is shrunk to nothing but must still exist; removal comes after the shrink.
    ASSERT_TRUE(x);
    RunFor(0.1f);  // 0.7 s
    EXPECT_FALSE(x);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->localScale.x, 0.9f, 0.1f);
    // Brings the total to 0.3 + 0.3 + 0.1 + 0.32 = 1.02 s.
    RunFor(0.32f);
    EXPECT_FALSE(t);
}

TEST_F(EffectsTest, ScaleButtonPulsesAndTheBroomSwingsUntilItsStaticTweenIsKilled) {
    Build(R"({"name": "Fx", "children": [
        {"name": "Btn", "rect": [100, 100], "components": [{"type": "ScaleButton"}]},
        {"name": "Broom", "rect": [40, 200], "components": [{"type": "RotateBroom"}]}]})");
    fw::Node* btn = Find("Btn");
    fw::Node* broom = Find("Broom");
    // Times since the build, in seconds. The button is at 1.3 on odd seconds and back at 1 on even
    // ones, which makes a pulse of two seconds.
    const float at[] = {1.f, 2.f, 3.f, 4.f};
    const float scale[] = {1.3f, 1.f, 1.3f, 1.f};
    float t = 0;
    for (int i = 0; i < 4; ++i) {
        // RunFor takes a duration, so the absolute time is turned into the step since the last
        // check.
        RunFor(at[i] - t);
        t = at[i];
        EXPECT_NEAR(btn->localScale.x, scale[i], 0.01f) << at[i];
        // The broom is at -93 every 4 s from 2 s, back at 0 every 4 s, and on its way between.
        if (i % 2) EXPECT_NEAR(broom->localEuler.z, i == 1 ? -93.f : 0.f, 1.f) << at[i];
        else EXPECT_TRUE(broom->localEuler.z < -5 && broom->localEuler.z > -88) << broom->localEuler.z;
    }
    // The tween is reached through the class and not through the node, so it has to exist and be
    // running before it can be killed.
    ASSERT_TRUE(RotateBroom::tween && RotateBroom::tween->IsActive());
    RotateBroom::tween->Kill();
    // Read after the kill; if the swing were still running, half a second would carry the broom
    // away from this angle.
    float stopped = broom->localEuler.z;
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(broom->localEuler.z, stopped);
}

// Four watchers share one scene shape and one course: nothing while the flag is clear, one
// reaction when it rises, no second reaction, and the picture swap after the delay.
TEST_F(EffectsTest, PinchWatchersActOnceAndSwapTheirPicturesAfterTheirDelay) {
    struct Case {
        // The flag is kept as a pointer so that one loop can raise a static of a different class
        // in each case.
        const char* cls; bool* watched; const char* fields; const char* before; const char* after;
        // The delay is in seconds until the swap; the last field says whether this watcher also
        // raises Other::_boolOther, which two of the four do.
        float delay; bool other;
    };
    const Case cases[] = {
        {"ScaleObj", &Lv19_Zoom::_boolItem,
         R"("Obj1": "S/A", "Obj2": "S/B", "Obj3": "S/C", "Chicken": "S/C", "ParentChicken": "S", "ParentChicken1": "S")",
         "A", "B", 0.6f, false},
        {"ScaleApple", &Lv22_Zoom::_boolItem,
         R"("Obj": "S/A", "Obj1": "S/B", "Apple": "S/C", "Effect": "S/C")", "A", "B", 1.f, true},
        {"ScaleSmall", &Lv23_Zoom::_boolItem, R"("Cord_befor": "S/A", "Cord_affter": "S/B")", "A", "B",
         0.5f, true},
        {"Circle", &Lv18_Zoom::_boolItem,
         R"("Tool": "S/A", "Tool1": "S/B", "Ball1": "S/C", "Ball2": "S/D")", "A", "B", 1.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        ClearFlags();
        // The sound count at the end of the loop must cover this case alone.
        fw::AudioLog::Clear();
        Build(std::string(R"({"name": "S", "audio": "ding", "components": [{"type": ")") + c.cls + R"(", )" +
              c.fields + R"(}], "children": [{"name": "A"}, {"name": "B", "active": false},
              {"name": "C"}, {"name": "D", "active": false}]})");
        // Gives the watcher a chance to act too early, while its flag is still clear.
        Steps(2);
        EXPECT_FALSE(Player::_boolPlayer);
        *c.watched = true;
        Steps();
        EXPECT_TRUE(Player::_boolPlayer && ManaHint::_boolHintOff && TrueFall::_boolTrue);
        EXPECT_EQ(Other::_boolOther, c.other);
        // Raised again: no second reaction.
        Player::_boolPlayer = ManaHint::_boolHintOff = TrueFall::_boolTrue = false;
        Steps(2);
        EXPECT_FALSE(Player::_boolPlayer || TrueFall::_boolTrue);
        // Brackets the swap from both sides: with a delay of 0.6 the old picture must still show
        // after 0.5 s and be gone 0.1 s later.
        RunFor(c.delay - 0.1f);
        EXPECT_TRUE(Find(c.before)->ActiveSelf());
        RunFor(0.1f);
        EXPECT_FALSE(Find(c.before)->ActiveSelf());
        EXPECT_TRUE(Find(c.after)->ActiveSelf());
        // Compared as std::string, since == on two char pointers would compare addresses. The
        // expected count of 1 also shows that the sound was not repeated.
        const bool sounds = std::string(c.cls) == "ScaleSmall" || std::string(c.cls) == "Circle";
        EXPECT_EQ(Plays("ding"), sounds ? 1 : 0);
        // Each case uses the same node names, so the old scene must be gone before the next one is
        // searched.
        canvas->Destroy();
        Frame();
    }
}

// During the drag the chicken hangs under Top, and on release it goes back under Home at its old
// local position. No drop target is involved, so even this free drag ends with the fail sound.
TEST_F(EffectsTest, ScaleObjChickenFollowsUnderItsDragParentAndAlwaysSnapsBack) {
    Build(R"({"name": "S", "rect": [720, 1280],
              "components": [{"type": "ScaleObj", "Obj1": "S/A", "Obj2": "S/A", "Obj3": "S/A",
                              "Chicken": "S/Home/Chicken", "Fire": "S/A", "ParentChicken": "S/Home",
                              "ParentChicken1": "S/Top"}],
              "children": [
                {"name": "A", "rect": [10, 10]},
                {"name": "Home", "rect": {"size": [400, 400], "pos": [0, -200]}, "children": [
                  {"name": "Chicken", "rect": {"size": [120, 120], "pos": [-100, 0]}, "image": "🐔",
                   "relay": {"Drag": "ScaleObj.DragChiken", "EndDrag": "ScaleObj.EndDragChiken"}}]},
                {"name": "Top", "rect": [720, 1280]}]})");
    fw::Node* chicken = Find("Chicken");
    fw::Vec2 from = ScreenOf(chicken);
    // Screen y points down, so -300 moves the chicken up. The finger stays down to let the checks
    // see the parent in mid-drag.
    Slide(from, {200, -300}, 6, false);
    EXPECT_EQ(chicken->Parent(), Find("Top"));
    EXPECT_NEAR(ScreenOf(chicken).x, from.x + 200, 0.5f);
    EXPECT_NEAR(ScreenOf(chicken).y, from.y - 300, 0.5f);
    // Lifted at the exact end of the slide, so the release adds no movement of its own.
    Up(0, from + fw::Vec2{200, -300});
    Frame();
    EXPECT_EQ(chicken->Parent(), Find("Home"));
    EXPECT_EQ(chicken->localPosition, (fw::Vec3{-100, 0, 0}));
    EXPECT_EQ(FailPlays(), 1);
}

TEST_F(EffectsTest, ScaleAppleTapRocksTheAppleAndComesToRest) {
    Build(R"({"name": "S", "components": [{"type": "ScaleApple", "Obj": "S/A", "Obj1": "S/A",
                                           "Apple": "S/Apple", "Effect": "S/A"}],
              "children": [{"name": "A", "rect": [10, 10]},
                           {"name": "Apple", "rect": [100, 100], "image": "🍎", "relay": "ScaleApple.TapApple"}]})");
    fw::Node* apple = Find("Apple");
    Tap(apple);
    // Both start at 0, the rest angle, and widen to the largest swing either way, so the test does
    // not need to know when the peaks occur.
    float lo = 0, hi = 0;
    for (int i = 0; i < 81; ++i) {
        lo = std::min(lo, apple->localEuler.z);
        hi = std::max(hi, apple->localEuler.z);
        Frame();
    }
    EXPECT_NEAR(hi, 2.5f, 0.1f);
    EXPECT_NEAR(lo, -2.5f, 0.1f);
    // A little more time for the last swing to end; the apple must then be at exactly 0 and not
    // merely near it.
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(apple->localEuler.z, 0);
}

namespace {
// Shared by the two cord tests. P2, Off and Door1 start inactive, and the sounds for switching off
// and on have different names so that Plays can count them apart.
const char* kCordScene = R"({"name": "S", "rect": [720, 1280], "audio": "pop",
  "components": [{"type": "Rotton_Cord", "audioSource": "S", "off": "button", "on": "ding",
    "Box": "S/Box", "Player1": "S/P1", "Player2": "S/P2", "ScreenOff": "S/Off",
    "ButtonScreen": "S/Screen", "EffectHppy": "S/Fx", "ParentChair": "S/Room", "ParentChair_1": "S",
    "Chair": "S/Room/Chair", "Door": "S/Door", "Door1": "S/Door1"}],
  "children": [
    {"name": "Box", "rect": {"size": [150, 150], "pos": [200, 300]}},
    {"name": "Cord", "rect": {"size": [40, 200], "pos": [-250, 300]}, "image": "🧵",
     "relay": {"Drag": "Rotton_Cord.DragScord"}},
    {"name": "P1", "rect": [10, 10]}, {"name": "P2", "rect": [10, 10], "active": false},
    {"name": "Off", "rect": [10, 10], "active": false},
    {"name": "Screen", "rect": {"size": [150, 100], "pos": [0, 100]}, "image": "📺", "relay": "Rotton_Cord.TapScreen"},
    {"name": "Fx", "rect": [10, 10]},
    {"name": "Room", "rect": {"size": [400, 300], "pos": [0, -300]}, "children": [
      {"name": "Chair", "rect": {"size": [120, 120], "pos": [-100, 0]}, "image": "🪑",
       "relay": {"Drag": "Rotton_Cord.DragChair", "EndDrag": "Rotton_Cord.EndDragChair"}}]},
    {"name": "Door", "rect": {"size": [100, 160], "pos": [250, -100]}, "image": "🚪", "relay": "Rotton_Cord.TapDoor"},
    {"name": "Door1", "rect": {"size": [100, 160], "pos": [-250, -100]}, "image": "🚪", "active": false,
     "relay": "Rotton_Cord.TapDoor1"}]})";
}  // namespace

// With the cord untouched everything else in the room still responds. The test goes through the
// doors, the screen and the chair in one scene, so the counts of the tap sound add up.
TEST_F(EffectsTest, RottonCordDoorsScreenAndChairBeforeTheCordIsPulled) {
    Build(kCordScene);
    Lv6_Move::_bool = true;  // the cabinet has moved: the first door stays shut
    Tap(Find("Door"));
    EXPECT_TRUE(Find("Door")->ActiveSelf());
    // The refused tap makes no sound either, so the two sounds counted below belong to the two
    // taps that worked.
    EXPECT_EQ(Plays("tap"), 0);
    Lv6_Move::_bool = false;
    Tap(Find("Door"));
    EXPECT_FALSE(Find("Door")->ActiveSelf());
    EXPECT_TRUE(Find("Door1")->ActiveSelf());
    // The same flag that blocked the first door is set again, to show that only opening is blocked
    // and not closing.
    Lv6_Move::_bool = true;  // the second door still works then
    Tap(Find("Door1"));
    EXPECT_TRUE(Find("Door")->ActiveSelf());
    EXPECT_EQ(Plays("tap"), 2);

    Tap(Find("Screen"));
    EXPECT_EQ(Plays("button"), 1);
    EXPECT_TRUE(Find("Off")->ActiveSelf());
    // The screen plays out in two steps of a second: first the dark screen gives way to P2 with
    // the second sound, then P2 gives way to P1.
    RunFor(1.f);
    EXPECT_TRUE(Find("P2")->ActiveSelf());
    EXPECT_FALSE(Find("Off")->ActiveSelf());
    EXPECT_EQ(Plays("ding"), 1);
    RunFor(1.f);
    EXPECT_TRUE(Find("P1")->ActiveSelf());
    EXPECT_FALSE(Find("P2")->ActiveSelf());

    fw::Node* chair = Find("Chair");
    // Without the final false the slide lifts the finger itself, so the end-drag handler has
    // already run when the chair is checked.
    Slide(ScreenOf(chair), {0, -200}, 5);
    EXPECT_EQ(chair->Parent(), Find("Room"));
    EXPECT_EQ(chair->localPosition, (fw::Vec3{-100, 0, 0}));
    EXPECT_EQ(FailPlays(), 1);
}

// The reverse of the previous test: once the cord is pulled, the door and the chair, which
// responded there, must do nothing.
TEST_F(EffectsTest, RottonCordFirstCordDragWinsAndLocksTheRest) {
    Build(kCordScene);
    // Five moves give five drag events, so the handler is called repeatedly within one pull and
    // has to ignore all but the first.
    Slide(ScreenOf(Find("Cord")), {0, 150}, 5);
    auto* cord = Get<Rotton_Cord>("S");
    EXPECT_EQ(cord->k, 5);  // every drag event counted, only the first acted
    EXPECT_TRUE(cord->_boolItem && TrueFall::_boolTrue);
    EXPECT_TRUE(Find("Off")->ActiveSelf());
    EXPECT_FALSE(Find("Screen")->ActiveSelf());
    ASSERT_TRUE(Rotton_Cord::tween);
    RunFor(0.7f);
    // The box has finished turning by 0.7 s, while the win flag is still clear; it follows by 1.55
    // s in total.
    EXPECT_NEAR(Find("Box")->localEuler.z, -60, 1e-3f);
    EXPECT_FALSE(Player::_boolPlayer);
    RunFor(0.85f);
    EXPECT_TRUE(Player::_boolPlayer && Lv6_ManaHint::_boolHintOff);
    EXPECT_FALSE(ManaHint::_boolHintOff);  // level 6's own hint
    EXPECT_FALSE(Find("Fx")->ActiveSelf());

    Tap(Find("Door"));
    EXPECT_TRUE(Find("Door")->ActiveSelf());
    fw::Node* chair = Find("Chair");
    Slide(ScreenOf(chair), {0, -200}, 5);
    EXPECT_EQ(chair->localPosition, (fw::Vec3{-100, 0, 0}));
    // In the previous test the same drag of the chair did sound. Silence here means the drag was
    // ignored and not merely failed.
    EXPECT_EQ(FailPlays(), 0);
    EXPECT_EQ(Plays("tap"), 0);
}

// One finger stays down throughout and visits the cord with the swipe off, the rock with it on,
// and then the cord again, so only the last visit meets both conditions.
TEST_F(EffectsTest, RopCutCutsOnlyLinksAndOnlyWhileTheSwipeIsOn) {
    Build(R"({"name": "S", "rect": [720, 1280], "components": [{"type": "RopCut"}],
              "children": [
                {"name": "Rock", "tag": "stone", "rect": {"size": [100, 100], "pos": [0, 300]}, "collider": true},
                {"name": "Cord", "tag": "link", "rect": {"size": [100, 100], "pos": [0, 0]}, "collider": true},
                {"name": "Box", "rect": {"size": [200, 200], "pos": [0, -300]}, "audio": "pop",
                 "components": [{"type": "MoveSwipe_1", "Pos": [100, -400], "Scale": [0.5, 0.5], "t": 0.5,
                   "Rotion1": [0, 0, 30], "Rotion2": [0, 0, -30], "Obj": "S/Box/Obj",
                   "Box_RotionNc": "S/Box/Nc", "Box_RotionFly": "S/Box/Fly", "Cord_Nc": "S/Box/Cut"}],
                 "children": [{"name": "Obj"}, {"name": "Nc", "active": false},
                              {"name": "Fly", "active": false}, {"name": "Cut", "active": false}]}]})");
    // The cut destroys this node, and the Ref turning false is how the test sees it.
    fw::Ref<fw::Node> cord = Find("Cord");
    Down(0, ScreenOf(cord));
    Frame(3);
    EXPECT_TRUE(cord);  // the swipe flag is clear
    // No frame runs between setting the flag and moving to the rock, so the cord is not cut by a
    // finger still resting on it.
    Lv1_Swipe::swipe = true;
    Move(0, ScreenOf(Find("Rock")));
    Frame(3);
    EXPECT_TRUE(Find("Rock"));  // another tag
    // MoveSwipe_1 waits for this flag, so it must stay clear as long as nothing has been cut.
    EXPECT_FALSE(MoveSwipe_1::_boolItem);
    Move(0, ScreenOf(cord));
    Frame(2);
    EXPECT_FALSE(cord);
    // MoveSwipe_1 took the cut and played the ending.
    EXPECT_FALSE(MoveSwipe_1::_boolItem);
    EXPECT_TRUE(Player::_boolPlayer && TrueFall::_boolTrue && ManaHint_3::_boolHintOff);
    EXPECT_FALSE(Find("Obj")->ActiveSelf());
    EXPECT_EQ(Plays("pop"), 1);
    // Just past the configured half second, so position, scale and rotation must have reached
    // their end values: x 100, scale 0.5 and the -30 of Rotion2.
    RunFor(0.6f);
    EXPECT_NEAR(Find("Box")->localPosition.x, 100, 1e-3f);
    EXPECT_NEAR(Find("Box")->localScale.x, 0.5f, 1e-3f);
    EXPECT_NEAR(Find("Fly")->localEuler.z, -30, 1e-3f);
    // Two seconds after the cut in total, when the closing picture has replaced the earlier one.
    RunFor(1.4f);
    EXPECT_TRUE(Find("Cut")->ActiveSelf());
    EXPECT_FALSE(Find("Nc")->ActiveSelf());
    // Ends the touch that has been held since the start, so the fixture is not torn down with a
    // finger still down.
    Up(0, ScreenOf(Find("Box")));
    Frame();
}

// Only DragScord and TapDoor are bound, so only their fields may be reported, although the
// component has no field set at all.
TEST(EffectsValidate, TheCordPuzzleNamesWhatItsBoundHandlersMiss) {
    std::vector<std::string> errors;
    auto proto = fw::Resources::Build(R"({"name": "S", "components": [{"type": "Rotton_Cord"}],
        "children": [{"name": "Cord", "relay": {"Drag": "Rotton_Cord.DragScord"}},
                     {"name": "Door", "relay": "Rotton_Cord.TapDoor"}]})", "inline", &errors);
    ASSERT_TRUE(proto) << (errors.empty() ? "" : errors.front());
    fw::ValidationReport r;
    proto->GetComponent<Rotton_Cord>()->Validate(r);
    // Compares the whole list, so an extra problem or a changed order fails as well: fields are
    // grouped by handler, DragScord first and TapDoor second.
    EXPECT_EQ(r.problems, (std::vector<std::string>{
                              "field Box is not set (DragScord uses it)",
                              "field ScreenOff is not set (DragScord uses it)",
                              "field ButtonScreen is not set (DragScord uses it)",
                              "field EffectHppy is not set (DragScord uses it)",
                              "field Door is not set (TapDoor uses it)",
                              "field Door1 is not set (TapDoor uses it)"}));
}
