// Tap behaviours, driven by real taps on relays: counting, locks, shakes, timed endings.
#include <cmath>

#include "behaviours/Characters.h"
#include "behaviours/Hints.h"
#include "behaviours/ManaLevel.h"
#include "behaviours/Taps.h"
#include "behaviours/TouchProbes.h"
#include "behaviours/TrueFall.h"
#include "early_levels/Lv17_Hint.h"
#include "platform/physics/Physics2D.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "tests/behaviours/BehaviourFixture.h"

using namespace game;
using behaviour_test::BehaviourFixture;

namespace {

// Endings are announced through static flags spread over six classes, and these outlive a scene.
// Tests also call this halfway, so that a flag found up afterwards must come from the later taps.
void ClearEndingFlags() {
    Player::_boolPlayer = Player::_boolPlayer1 = false;
    Other::_boolOther = false;
    ManaHint::_boolHintOff = false;
    TrueFall::_boolTrue = false;
    Lv17_Hint::_boolHintOff = false;
    ManaLevel::_level = false;
}

class TapTest : public BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        ClearEndingFlags();
    }
    void TearDown() override {
        ClearEndingFlags();
        BehaviourFixture::TearDown();
    }
};

}  // namespace

TEST_F(TapTest, TapObjFallsOnTheFirstTapOnlyAndRaisesTheEndingOnce) {
    Build(R"({"name": "Scene", "children": [
        {"name": "Cup", "rect": [120, 120], "image": "☕", "body": "Static", "collider": true,
         "audio": "pop", "relay": "TapObj.TapObject",
         "components": [{"type": "TapObj", "Obj": "Scene/Cup", "EffecLove": "Scene/Love"}]},
        {"name": "Love", "rect": {"size": [60, 60], "pos": [0, 120]}, "image": "💖"}]})");
    auto* tap = Get<TapObj>("Cup");
    ASSERT_TRUE(tap);
    // The cup starts as a Static body, which gravity does not move. The tap goes through the relay
    // to TapObject, which turns it Dynamic so that it falls, hides Love and raises the four ending
    // flags.
    Tap(Find("Cup"));
    EXPECT_EQ(tap->k, 1);
    EXPECT_EQ(Find("Cup")->GetComponent<fw::Rigidbody2D>()->Type(), fw::BodyType::Dynamic);
    EXPECT_FALSE(Find("Love")->ActiveSelf());
    EXPECT_TRUE(Player::_boolPlayer && Other::_boolOther && ManaHint::_boolHintOff && TrueFall::_boolTrue);
    EXPECT_EQ(Plays("pop"), 1);

    ClearEndingFlags();
    RunFor(0.1f);  // it falls under gravity
    // Called directly, so it does not matter where the falling cup is by now. k goes on counting,
    // but the sound and the flags belong to the first tap.
    tap->TapObject();
    EXPECT_EQ(tap->k, 2);
    EXPECT_FALSE(Player::_boolPlayer || TrueFall::_boolTrue || ManaHint::_boolHintOff);
    EXPECT_EQ(Plays("pop"), 1);
}

TEST_F(TapTest, TapObj_2StretchesStepByStepAndTheFourthTapWins) {
    Build(R"({"name": "Scene", "children": [
        {"name": "Gum", "rect": [100, 100], "image": "🍬", "relay": "TapObj_2.TapObject_2",
         "components": [{"type": "TapObj_2", "Obj": "Scene/Gum", "a": 1.5, "b": 2, "c": 2.5,
                         "v1": [0, 10], "v2": [0, 20], "v3": [0, 30]}]}]})");
    fw::Node* gum = Find("Gum");
    struct Step { float scaleY, y; bool shown, won; };
    // Taps one to three apply a, b and c as the vertical scale and v1, v2 and v3 as the position,
    // each replacing the last instead of adding to it. The fourth leaves scale 2.5 and y 30 alone,
    // hides the node and raises the ending.
    const Step steps[] = {{1.5f, 10, true, false}, {2, 20, true, false}, {2.5f, 30, true, false},
                          {2.5f, 30, false, true}};
    for (const Step& s : steps) {
        Get<TapObj_2>("Gum")->TapObject_2();
        EXPECT_FLOAT_EQ(gum->localScale.y, s.scaleY);
        EXPECT_FLOAT_EQ(gum->localPosition.y, s.y);
        EXPECT_EQ(gum->ActiveSelf(), s.shown);
        EXPECT_EQ(Player::_boolPlayer, s.won);
    }
}

TEST_F(TapTest, TapButton1GrowsTheFireFourTimesAndTheFifthTapChangesNothing) {
    Build(R"({"name": "Scene", "children": [
        {"name": "Fire", "rect": {"size": [80, 80], "pos": [0, 200]}, "image": "🔥"},
        {"name": "Button", "rect": [120, 120], "image": "🔘", "relay": "TapButton1.TapButton",
         "components": [{"type": "TapButton1", "Fire": "Scene/Fire"}]}]})");
    fw::Node* fire = Find("Fire");
    // From scale 1 each tap adds 0.3, up to 2.2. The fourth tap (i == 3) also raises the ending,
    // and the repeated 2.2 belongs to the fifth, which must not grow the fire further.
    const float scale[] = {1.3f, 1.6f, 1.9f, 2.2f, 2.2f};
    for (int i = 0; i < 5; ++i) {
        Tap(Find("Button"));
        EXPECT_NEAR(fire->localScale.x, scale[i], 1e-4f) << "tap " << i + 1;
        EXPECT_EQ(Player::_boolPlayer, i == 3) << "tap " << i + 1;
        Player::_boolPlayer = false;  // so the fifth tap shows it is not raised again
    }
    auto* b = Get<TapButton1>("Button");
    // This handler is separate from the growth: each call flips the fire between hidden and shown.
    b->TapButton_1();
    EXPECT_FALSE(fire->ActiveSelf());
    b->TapButton_1();
    EXPECT_TRUE(fire->ActiveSelf());
}

TEST_F(TapTest, TapBalloonStartsItsWinRoutineExactlyOnceOnTheThirdBalloon) {
    Build(R"({"name": "Scene", "components": [{"type": "TapBalloon", "Ball1": "Scene/B1",
                                               "Ball2": "Scene/B2", "Ball3": "Scene/B3"}],
      "children": [
        {"name": "B1", "rect": {"size": [100, 100], "pos": [-200, 0]}, "image": "🎈", "relay": "TapBalloon.TapItem_1"},
        {"name": "B2", "rect": {"size": [100, 100], "pos": [0, 0]}, "image": "🎈", "relay": "TapBalloon.TapItem_2"},
        {"name": "B3", "rect": {"size": [100, 100], "pos": [200, 0]}, "image": "🎈", "relay": "TapBalloon.TapItem_3"}]})");
    auto* balloons = Get<TapBalloon>("Scene");
    // The point is taken while B1 is still shown, because the later press on the same spot uses
    // raw finger events at that position.
    fw::Vec2 at1 = ScreenOf(Find("B1"));
    Tap(Find("B1"));
    Tap(Find("B3"));
    Down(0, at1);  // a popped balloon takes no more taps
    Frame();
    Up(0, at1);
    Frame();
    // The order of the balloons does not matter, but each counts once: B1 and B3 make two, and the
    // press where B1 was adds nothing. The two seconds that follow exceed the win delay, so a
    // routine started too early, at k = 2, would show.
    EXPECT_EQ(balloons->k, 2);
    RunFor(2.f);
    EXPECT_FALSE(Player::_boolPlayer);
    Tap(Find("B2"));
    EXPECT_EQ(balloons->k, 3);
    RunFor(1.7f);
    EXPECT_FALSE(Player::_boolPlayer);
    RunFor(0.15f);
    EXPECT_TRUE(Player::_boolPlayer);
    // Lowered by hand, then watched for longer than the delay: a second routine started by the
    // same tap would raise it again.
    Player::_boolPlayer = false;
    RunFor(2.f);
    EXPECT_FALSE(Player::_boolPlayer);
}

TEST_F(TapTest, TapLadderWobblesThreeTimesThenTheCharacterClimbsAndLaterTapsOnlyTap) {
    Build(R"({"name": "Scene", "children": [
        {"name": "Ladder", "rect": [80, 300], "image": "🪜", "audio": "squeak", "relay": "TapLadder.Tap_Ladder",
         "components": [{"type": "TapLadder", "v": [0, 150], "t": 0.5, "Play": "Scene/Kid",
                         "Level7": "Scene/Top", "L1": "Scene/L1", "L2": "Scene/L2", "Effect": "Scene/Fx"}]},
        {"name": "Kid", "rect": {"size": [90, 90], "pos": [-250, -300]}, "image": "🧒"},
        {"name": "Top", "rect": {"size": [10, 10], "pos": [0, 0]}},
        {"name": "L1", "rect": [10, 10]}, {"name": "L2", "active": false, "rect": [10, 10]},
        {"name": "Fx", "rect": [10, 10]}]})");
    fw::Node* ladder = Find("Ladder");
    struct Row { int taps, squeaks; };
    const Row rows[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}};
    for (const Row& r : rows) {
        Tap(ladder);
        EXPECT_EQ(Plays("tap"), r.taps);
        EXPECT_EQ(Plays("squeak"), r.squeaks);
        if (r.taps == 3) { EXPECT_NE(ladder->localEuler.z, 0.f); }  // the third wobble runs
        // The wait sits between taps three and four, so the last two taps land while the climb is
        // still pending. The flag is down after them and up 0.2 s later, so they neither hurry nor
        // restart the delay begun by the third.
        if (r.taps == 3) RunFor(1.2f);
    }
    EXPECT_FALSE(Player::_boolPlayer);
    RunFor(0.2f);  // 1.3 s after the third tap
    // Kid now hangs under Top, so the height checked at the end is in Top's space: v = [0, 150]
    // puts it 150 above Top's origin.
    EXPECT_EQ(Find("Kid")->Parent(), Find("Top"));
    EXPECT_TRUE(Player::_boolPlayer && ManaHint::_boolHintOff && TrueFall::_boolTrue);
    EXPECT_FALSE(Find("L1")->ActiveSelf());
    EXPECT_TRUE(Find("L2")->ActiveSelf());
    EXPECT_FALSE(Find("Fx")->ActiveSelf());
    RunFor(0.6f);
    EXPECT_NEAR(Find("Kid")->localPosition.y, 150, 1e-3f);
}

TEST_F(TapTest, TapCocaShakesHarderEachTapAndComesToRest) {
    Build(R"({"name": "Scene", "children": [
        {"name": "Coca", "rect": [90, 200], "image": "🍾", "audio": "pop", "relay": "TapCoca.Tap_Coca",
         "components": [{"type": "TapCoca", "Coca_befor": "Scene/B", "Coca_affter": "Scene/A",
                         "Effect": "Scene/Fx"}]},
        {"name": "B", "rect": [10, 10]}, {"name": "A", "rect": [10, 10], "active": false},
        {"name": "Fx", "rect": [10, 10]}]})");
    fw::Node* coca = Find("Coca");
    // new k -> (reach x, step seconds, loops): the peak shows 1 step in, the rest after all loops
    struct Row { float x, step; int loops; };
    // Reach and speed grow up to the third tap and then stay: the fourth row repeats the third,
    // although k still rises to 4.
    const Row rows[] = {{2, 0.15f, 3}, {3, 0.15f, 3}, {4, 0.12f, 4}, {4, 0.12f, 4}};
    for (const Row& r : rows) {
        Tap(coca);
        float peak = 0;
        // A loop takes three steps, at 60 frames a second: 0.15 * 3 * 3 * 60 = 81 frames, and 0.12
        // * 3 * 4 * 60 = 86.4, rounded to 86. The extra 0.1 s after the loop covers the fraction
        // lost. The angle is sampled once per frame, which can miss the exact top, hence the wide
        // tolerance on the peak.
        int frames = static_cast<int>(std::round(r.step * 3 * r.loops * 60));
        for (int i = 0; i < frames; ++i) {
            peak = std::max(peak, std::fabs(coca->localEuler.z));
            Frame();
        }
        EXPECT_NEAR(peak, r.x, 0.3f);
        RunFor(0.1f);
        EXPECT_NEAR(coca->localEuler.z, 0, 1e-4f);
    }
    EXPECT_EQ(Get<TapCoca>("Coca")->k, 4);
    EXPECT_GE(Plays("pop"), 1);
}

TEST_F(TapTest, TapCocaWinsOnTheFirstDragEndAfterTheThirdContactAndIgnoresLaterDrags) {
    Build(R"({"name": "Scene", "children": [
        {"name": "Coca", "rect": {"size": [90, 200], "pos": [-200, 0]}, "image": "🍾", "collider": true,
         "relay": {"Drag": "TapCoca.DragCoca", "EndDrag": "TapCoca.DragExit"},
         "components": [{"type": "TapCoca", "Coca_befor": "Scene/B", "Coca_affter": "Scene/A",
                         "Effect": "Scene/Fx"}]},
        {"name": "Wall", "tag": "other", "rect": {"size": [100, 300], "pos": [200, 0]}, "collider": true},
        {"name": "B", "rect": [10, 10]}, {"name": "A", "rect": [10, 10], "active": false},
        {"name": "Fx", "rect": [10, 10]}]})");
    fw::Node* coca = Find("Coca");
    auto* tc = Get<TapCoca>("Coca");
    fw::Vec2 home = ScreenOf(coca);
    // The bottle starts at x = -200 and the wall is centred at 200, so a drag of 400 ends right on
    // it. With half widths of 45 and 50 the two rects meet at x = 105, 305 px into the drag. Each
    // bump is one whole drag and adds one to k1.
    auto bump = [&] { Slide(home, {400, 0}, 10); RunFor(0.1f); };
    bump();
    bump();
    EXPECT_EQ(tc->k1, 2);
    EXPECT_TRUE(TapCoca::_boolTarget);
    EXPECT_FLOAT_EQ(coca->localPosition.x, -200);  // snapped back
    EXPECT_FALSE(Player::_boolPlayer);
    // The third contact is followed by the end of the same drag, and it is there that DragExit
    // finds the count reached and raises the ending.
    bump();
    EXPECT_EQ(tc->k1, 3);
    EXPECT_TRUE(tc->_boolItem);
    EXPECT_TRUE(Player::_boolPlayer && TrueFall::_boolTrue && ManaHint::_boolHintOff);
    EXPECT_FALSE(Find("Fx")->ActiveSelf());
    RunFor(0.5f);
    EXPECT_TRUE(Find("A")->ActiveSelf());
    // Later drags are ignored: the bottle no longer follows.
    Slide(home, {200, 0}, 6, false);
    // The finger is still down here, so the bottle is checked in mid-drag: it stays at -200
    // instead of following by 200. The release comes afterwards.
    EXPECT_FLOAT_EQ(coca->localPosition.x, -200);
    Up(0, home + fw::Vec2{200, 0});
    Frame();
}

TEST_F(TapTest, TapButtonColdWinsAfterItsDelayAndHotOnlySoundsBeforeIt) {
    Build(R"({"name": "Scene", "audio": "water", "components": [{"type": "TapButton",
        "Water": "Scene/Water", "WaterCold": "Scene/WaterCold", "Cold": "Scene/Cold", "Cold1": "Scene/Cold1",
        "Hot": "Scene/Hot", "Hot1": "Scene/Hot1", "Nc1": "Scene/Nc1", "Nc2": "Scene/Nc2", "Effect": "Scene/Fx",
        "coldBtn": "ding", "hotBtn": "button"}],
      "children": [{"name": "Water", "active": false}, {"name": "WaterCold", "active": false},
        {"name": "Cold"}, {"name": "Cold1", "active": false}, {"name": "Hot", "active": false},
        {"name": "Hot1"}, {"name": "Nc1"}, {"name": "Nc2", "active": false}, {"name": "Fx"}]})");
    auto* b = Get<TapButton>("Scene");
    b->TapItem1();
    EXPECT_EQ(Plays("button"), 1);
    b->TapItem();
    EXPECT_TRUE(b->_boolItem);
    EXPECT_TRUE(Find("Cold1")->ActiveSelf() && Find("Water")->ActiveSelf() && Find("Hot")->ActiveSelf());
    // Once _boolItem is set both handlers stay silent, so each clip remains at one play. The hot
    // press made before it did not block the cold one.
    b->TapItem();
    b->TapItem1();
    EXPECT_EQ(Plays("ding"), 1);
    EXPECT_EQ(Plays("button"), 1);
    // The two waits pin the delay between 1.55 s and 1.65 s after the cold press. Cold1, Water and
    // Hot switch at once, without waiting for it.
    RunFor(1.55f);
    EXPECT_FALSE(Player::_boolPlayer);
    RunFor(0.1f);
    EXPECT_TRUE(Player::_boolPlayer && Lv17_Hint::_boolHintOff && TrueFall::_boolTrue);
    EXPECT_FALSE(ManaHint::_boolHintOff);  // level 17's own hint, not ManaHint's
    EXPECT_TRUE(Find("WaterCold")->ActiveSelf() && Find("Nc2")->ActiveSelf());
    EXPECT_FALSE(Find("Fx")->ActiveSelf());
}

TEST_F(TapTest, TapOtherCatComesBackAfterTwoSecondsAndTheTreesEndTheLevel) {
    Build(R"({"name": "Scene", "audio": "pop", "components": [{"type": "TapOther",
        "Trees1": "Scene/T1", "Trees2": "Scene/T2", "nc1": "Scene/N1", "nc2": "Scene/N2",
        "Cat1": "Scene/C1", "Cat2": "Scene/C2", "Cat": "squeak", "Bell": "ding"}],
      "children": [{"name": "T1"}, {"name": "T2", "active": false}, {"name": "N1"},
        {"name": "N2", "active": false}, {"name": "C1"}, {"name": "C2", "active": false}]})");
    auto* o = Get<TapOther>("Scene");
    o->TapCat();
    EXPECT_EQ(Plays("squeak"), 1);
    EXPECT_TRUE(Find("C2")->ActiveSelf());
    // The swap back is pinned between 1.95 s and 2.05 s: C2 is still shown at the first check and
    // C1 has returned by the second.
    RunFor(1.95f);
    EXPECT_TRUE(Find("C2")->ActiveSelf());
    RunFor(0.1f);
    EXPECT_TRUE(Find("C1")->ActiveSelf());
    EXPECT_FALSE(Find("C2")->ActiveSelf());
    o->TapBell();
    EXPECT_EQ(Plays("ding"), 1);
    sound->soundEnable = false;  // own sounds honour the switch
    o->TapBell();
    EXPECT_EQ(Plays("ding"), 1);
    // No frame runs between this call and the checks, so the trees change and the ending is raised
    // inside the handler itself, with no delay.
    o->Tap_Other();
    EXPECT_TRUE(Find("T2")->ActiveSelf() && Find("N2")->ActiveSelf());
    EXPECT_TRUE(Player::_boolPlayer && ManaHint::_boolHintOff && TrueFall::_boolTrue);
}

TEST_F(TapTest, TestAppleFallsOnceAndRaisesTheLegacyWinAfterItsDelay) {
    Build(R"({"name": "Scene", "children": [
        {"name": "Apple", "rect": [100, 100], "image": "🍎", "relay": "Test.TapApple",
         "components": [{"type": "Animator", "defaultState": "idle"},
                        {"type": "Test", "Apple": "Scene/Apple"}]}]})");
    // The qualified name is needed: a test body is a member of a class derived from testing::Test,
    // where plain Test means gtest's class.
    auto* t = Get<game::Test>("Apple");
    Tap(Find("Apple"));
    EXPECT_EQ(Find("Apple")->GetComponent<fw::Animator>()->CurrentState(), "lv3_apple");
    RunFor(1.f);
    Tap(Find("Apple"));  // a second tap starts nothing
    // k counts both taps, but only the first starts the fall and the delay. The second came about
    // 1 s later, so a delay of its own would run out within the 1.5 s watched after the flag is
    // lowered.
    EXPECT_EQ(t->k, 2);
    RunFor(1.1f);
    EXPECT_FALSE(ManaLevel::_level);
    RunFor(0.1f);
    EXPECT_TRUE(ManaLevel::_level);
    ManaLevel::_level = false;
    RunFor(1.5f);
    EXPECT_FALSE(ManaLevel::_level);
    game::Test::_bool = false;
    t->TapCord();
    EXPECT_TRUE(game::Test::_bool);
}

TEST_F(TapTest, TouchProbesFollowTouchZeroWithYUp) {
    Build(R"({"name": "Scene", "rect": [300, 300], "image": "shape:rect",
              "relay": {"Drag": "Touchs.Drag"},
              "components": [{"type": "TestTouch"}, {"type": "Touchs", "directionText": "Scene/Text",
                              "direction": ""}],
              "children": [{"name": "Text", "rect": [200, 50], "label": "start"}]})");
    auto* probe = Get<TestTouch>("Scene");
    auto* touchs = Get<Touchs>("Scene");
    Down(0, {360, 640});
    Frame();
    // The press is at mid-height of the 1280-high screen, where y is 640 counted from the top or
    // from the bottom, so the start cannot show which way y runs. The direction does: 400 - 360 =
    // 40 across, and screen y 600 lies 40 above 640.
    EXPECT_EQ(probe->startPos, (fw::Vec2{360, 640}));
    EXPECT_FALSE(touchs->_boolItem);
    Move(0, {400, 600});
    Frame();
    EXPECT_EQ(probe->direction, (fw::Vec2{40, 40}));  // up the screen is +y
    EXPECT_TRUE(touchs->_boolItem);
    EXPECT_TRUE(touchs->_bool);
    EXPECT_EQ(Get<fw::Label>("Text")->text, "");
    Up(0, {400, 600});
    Frame();
    EXPECT_TRUE(probe->directionChosen);
}

TEST(TapValidate, HandlersReportTheNodesTheTemplateLeftUnset) {
    TapObj obj;
    fw::ValidationReport r;
    obj.Validate(r);
    EXPECT_EQ(r.problems, (std::vector<std::string>{"field Obj is not set", "field EffecLove is not set"}));

    // Multi-handler classes ask only for what the handlers the template binds use.
    std::vector<std::string> errors;
    // The template leaves the other fields of TapButton unset as well, but binds just TapItem1, so
    // hotBtn is the one problem expected. The binding sits on the child Hot while the component is
    // on the root S, so Validate has to take relays below its own node into account.
    auto proto = fw::Resources::Build(R"({"name": "S", "components": [{"type": "TapButton"}],
        "children": [{"name": "Hot", "relay": "TapButton.TapItem1"}]})", "inline", &errors);
    ASSERT_TRUE(proto) << (errors.empty() ? "" : errors.front());
    fw::ValidationReport rb;
    proto->GetComponent<TapButton>()->Validate(rb);
    EXPECT_EQ(rb.problems, std::vector<std::string>{"field hotBtn is not set (TapItem1 uses it)"});
}
