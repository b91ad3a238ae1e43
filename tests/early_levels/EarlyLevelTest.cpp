// Early-level components: the one-way pinches and their goals, the paper roll's counts, the
// two-step hints, the look-alike buttons, the carry-to-its-place drop, the hungry fish's
// catch, the rope cutter's slash and the follower's chase step.
#include <string>

#include "behaviours/Characters.h"
#include "behaviours/Hints.h"
#include "behaviours/Swipes.h"
#include "behaviours/TrueFall.h"
#include "behaviours/Triggers.h"
#include "early_levels/EarlyTriggerDrop.h"
#include "early_levels/Lv11_Paper.h"
#include "early_levels/Lv15_Button.h"
#include "early_levels/Lv17_Hint.h"
#include "early_levels/Lv18_Zoom.h"
#include "early_levels/Lv19_Zoom.h"
#include "early_levels/Lv21_Target.h"
#include "early_levels/Lv23_Zoom.h"
#include "early_levels/Lv30_Cut.h"
#include "early_levels/Lv30_Drag.h"
#include "early_levels/Lv34_Drag.h"
#include "early_levels/Lv6_ManaHint.h"
#include "screens/GamePlay.h"
#include "tests/behaviours/BehaviourFixture.h"

using namespace game;
using behaviour_test::BehaviourFixture;

namespace {

void ClearFlags() {
    Player::_boolPlayer = false;
    ManaHint::_boolHintOff = false;
    TrueFall::_boolTrue = false;
    Lv18_Zoom::_boolItem = Lv19_Zoom::_boolItem = Lv23_Zoom::_boolItem = false;
    Lv6_ManaHint::_boolHint = Lv6_ManaHint::_boolHintOff = false;
    Lv17_Hint::_boolHint = Lv17_Hint::_boolHintOff = false;
    GamePlay::_boolHint = false;
    Swipes::swipeD = false;
    TriggerObj::_boolObj = false;
}

class EarlyLevelTest : public BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        ClearFlags();
    }
    // The flags are cleared here as well as in SetUp, so test suites that run later in the same
    // program don't start with a level already solved.
    void TearDown() override {
        ClearFlags();
        BehaviourFixture::TearDown();
    }

    // A 400 x 400 picture at the centre carrying pinch component `cls`, with its relay.
    fw::Node* PinchScene(const std::string& cls) {
        // The class name is spliced into the JSON three times: as the component type and as the
        // prefix of both relay entries. For "Lv18_Zoom" the picture's drags reach "Lv18_Zoom.Drag"
        // and the end of the drag reaches "Lv18_Zoom.Exit".
        Build(R"({"name": "Pic", "rect": [400, 400], "image": "🌻",
                  "relay": {"Drag": ")" + cls + R"(.Drag", "EndDrag": ")" + cls + R"(.Exit"},
                  "components": [{"type": ")" + cls + R"(", "parentObject": "Pic"}]})");
        return Find("Pic");
    }
    // Finger 0 drags on the picture, finger 1 below it; then `frames` frames in which both
    // move `closer` pixels towards each other (negative: apart).
    void Pinch(int frames, float closer) {
        // Finger 0 starts 460 pixels above finger 1. Each later frame changes that distance by
        // twice `closer`, since both fingers move.
        fw::Vec2 f0{360, 640}, f1{360, 1100};
        Down(0, f0);
        Down(1, f1);
        Frame();
        // This move only starts the drag. It takes finger 0 away from finger 1, yet the expected
        // scales count no step for it: 14 spreading frames give exactly 1 + 14 x 0.07 = 1.98.
        f0.y -= 20;
        Move(0, f0);
        Frame();
        for (int i = 0; i < frames; ++i) {
            f0.y += closer;
            f1.y -= closer;
            Move(0, f0);
            Move(1, f1);
            Frame();
        }
        // Both fingers are lifted and given a frame, so the next Pinch begins as a new gesture
        // with its own press and drag.
        Up(0, f0);
        Up(1, f1);
        Frame();
    }
};

}  // namespace

TEST_F(EarlyLevelTest, EarlyPinchesMoveOneWayAndRaiseTheirFlagAtTheGoal) {
    struct Case {
        const char* cls;
        bool* flag;
        // The sign carries the direction: 6 closes the fingers for a picture that must shrink, -6
        // spreads them for one that must grow. Its negation is the wrong way.
        float toGoal;       // pixels closer per frame that move toward the goal
        int framesBefore;   // frames that do not yet reach it
        float scaleBefore;  // the scale after them
        float scaleAtGoal;  // after one more frame
    };
    // For the shrinking pictures an eighth step would give 0.44, so the result stops at 0.5.
    const Case cases[] = {
        {"Lv18_Zoom", &Lv18_Zoom::_boolItem, 6, 7, 0.51f, 0.5f},    // 1 - 7 x 0.07, then clamped
        {"Lv19_Zoom", &Lv19_Zoom::_boolItem, -6, 14, 1.98f, 2.05f},  // 15 x 0.07 reach 2.05
        {"Lv23_Zoom", &Lv23_Zoom::_boolItem, 6, 7, 0.51f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        fw::Node* pic = PinchScene(c.cls);
        ASSERT_TRUE(pic);
        Pinch(5, -c.toGoal);  // the other way: nothing changes
        EXPECT_FLOAT_EQ(pic->localScale.x, 1);
        // The scale carries over between gestures: the single frame pinched next continues from
        // this value, not from 1. The comparison is approximate because adding 0.07 repeatedly
        // gathers rounding error.
        Pinch(c.framesBefore, c.toGoal);
        EXPECT_NEAR(pic->localScale.x, c.scaleBefore, 1e-4f);
        EXPECT_FALSE(*c.flag);
        Pinch(1, c.toGoal);
        EXPECT_NEAR(pic->localScale.x, c.scaleAtGoal, 1e-4f);
        EXPECT_TRUE(*c.flag);
        Pinch(3, c.toGoal);  // solved: no further steps
        EXPECT_NEAR(pic->localScale.x, c.scaleAtGoal, 1e-4f);
        ClearFlags();
    }
}

TEST_F(EarlyLevelTest, PaperRollShowsTheStripsOfItsCountAndSolvesAtTheTwentyFirstSwipe) {
    // P1 and the effect start visible; P2 and both strips start hidden, so each one seen active
    // later was switched on by the component.
    Build(R"({"name": "Roll", "rect": [100, 100],
              "components": [{"type": "Lv11_Paper", "P1": "Roll/P1", "P2": "Roll/P2",
                              "Paper1": "Roll/A", "Paper2": "Roll/B", "Effect": "Roll/Fx"}],
              "children": [{"name": "P1", "rect": [10, 10]}, {"name": "P2", "rect": [10, 10], "active": false},
                           {"name": "A", "rect": [10, 10], "active": false},
                           {"name": "B", "rect": [10, 10], "active": false},
                           {"name": "Fx", "rect": [10, 10]}]})");
    struct Row {
        int swipes;   // swipes down so far
        bool a, b, solved;
    };
    // The rows sit on both sides of each change: strip B appears between 10 and 11 swipes, and the
    // roll is solved between 20 and 21.
    const Row rows[] = {{1, true, false, false}, {10, true, false, false}, {11, true, true, false},
                        {20, true, true, false}, {21, true, true, true}};
    // The count runs on across rows: the row for 10 adds nine swipes to the one already made, and
    // the row for 11 adds one more.
    int done = 0;
    for (const Row& r : rows) {
        for (; done < r.swipes; ++done) {
            // The flag is raised directly in place of a real gesture. One frame must count it and
            // lower it again, or a single swipe would be counted on every frame.
            Swipes::swipeD = true;
            Frame();
            EXPECT_FALSE(Swipes::swipeD) << "each swipe is used up";
        }
        SCOPED_TRACE(r.swipes);
        EXPECT_EQ(Find("A")->ActiveSelf(), r.a);
        EXPECT_EQ(Find("B")->ActiveSelf(), r.b);
        EXPECT_EQ(Find("P2")->ActiveSelf(), r.solved);
        EXPECT_EQ(Find("Fx")->ActiveSelf(), !r.solved);
        EXPECT_EQ(Player::_boolPlayer && TrueFall::_boolTrue, r.solved);
    }
    EXPECT_EQ(Get<Lv11_Paper>("Roll")->k, 21);
}

TEST_F(EarlyLevelTest, TwoStepHintsShowNothingUntilPaidThenFollowTheStepAndHideAtTheEnd) {
    struct Case {
        const char* cls;
        // False means the first step is current, true the second.
        bool* step2;
        bool* off;
        // The two classes differ when the step goes back to the first: Lv17_Hint hides the second
        // hint again, while Lv6_ManaHint leaves it showing beside the first.
        bool hidesSecondOnStep1;
    };
    const Case cases[] = {{"Lv6_ManaHint", &Lv6_ManaHint::_boolHint, &Lv6_ManaHint::_boolHintOff, false},
                          {"Lv17_Hint", &Lv17_Hint::_boolHint, &Lv17_Hint::_boolHintOff, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        Build(std::string(R"({"name": "H", "rect": [10, 10], "components": [{"type": ")") + c.cls +
              R"(", "Hints1": "H/S1", "Hints2": "H/S2"}], "children": [
                  {"name": "S1", "rect": [10, 10], "active": false},
                  {"name": "S2", "rect": [10, 10], "active": false}]})");
        fw::Node* s1 = Find("S1");
        fw::Node* s2 = Find("S2");
        *c.step2 = true;
        Steps();
        EXPECT_FALSE(s1->ActiveSelf() || s2->ActiveSelf()) << "not paid for yet";
        // This flag stands for the paid hint. The step was already set to the second, so the
        // second hint appears at once and the first is skipped.
        GamePlay::_boolHint = true;
        Steps();
        EXPECT_FALSE(s1->ActiveSelf());
        EXPECT_TRUE(s2->ActiveSelf());
        *c.step2 = false;  // back to the first step
        Steps();
        EXPECT_TRUE(s1->ActiveSelf());
        EXPECT_EQ(s2->ActiveSelf(), !c.hidesSecondOnStep1);
        *c.off = true;
        Steps();
        EXPECT_FALSE(s1->ActiveSelf() || s2->ActiveSelf());
        // Ending the hint lowers both the paid flag and the off flag, so a later hint has to be
        // paid for again.
        EXPECT_FALSE(GamePlay::_boolHint || *c.off);
        ClearFlags();
    }
}

TEST_F(EarlyLevelTest, LookAlikeButtonsOnlyTheRightOneSolvesAtItsThirdTap) {
    Build(R"({"name": "B", "rect": [10, 10],
              "components": [{"type": "Lv15_Button", "Obj": "B/O", "Obj1": "B/O1", "Obj2": "B/O2",
                 "Obj3": "B/O3", "Obj4": "B/O4", "Obj5": "B/O5", "Effect": "B/Fx",
                 "Scale1": [1, 0.5], "Scale2": [1, 0.75], "Scale3": [1, 1], "t": 0, "t1": 0}],
              "children": [{"name": "O", "rect": [10, 10], "scale": [1, 0.2, 1]},
                 {"name": "O1", "rect": [10, 10]}, {"name": "O2", "rect": [10, 10], "active": false},
                 {"name": "O3", "rect": [10, 10]}, {"name": "O4", "rect": [10, 10], "active": false},
                 {"name": "O5", "rect": [10, 10]}, {"name": "Fx", "rect": [10, 10]}]})");
    auto* b = Get<Lv15_Button>("B");
    // Five taps are more than the decoy has scales, which shows that its growth stops at the third
    // one. They come first so that the checks below also prove they don't advance the right
    // button's own count.
    for (int i = 0; i < 5; ++i) b->Lv15_TapButton1();
    Frame(2);
    EXPECT_TRUE(Find("O4")->ActiveSelf());
    EXPECT_NEAR(Find("O4")->localScale.y, 1, 1e-4f) << "the decoy's third scale, and no more";
    EXPECT_FALSE(Player::_boolPlayer);
    const float scaleY[] = {0.5f, 0.75f, 1.f};
    for (int tap = 0; tap < 3; ++tap) {
        // Checked before each tap, so the level can't have been solved by the first or second.
        EXPECT_FALSE(Player::_boolPlayer) << tap;
        b->Lv15_TapButton();
        Frame(2);
        EXPECT_NEAR(Find("O")->localScale.y, scaleY[tap], 1e-4f) << tap;
    }
    EXPECT_TRUE(Player::_boolPlayer && ManaHint::_boolHintOff && TrueFall::_boolTrue);
    // Solving swaps the pictures: O2 replaces O1, and the effect goes out.
    EXPECT_TRUE(Find("O2")->ActiveSelf());
    EXPECT_FALSE(Find("O1")->ActiveSelf() || Find("Fx")->ActiveSelf());
    b->Lv15_TapButton();
    EXPECT_EQ(b->k, 3) << "taps past the third are not counted";
}

// The carry-to-its-place drop reads its steps from the level's template: the gem (33) is set
// down in the setting and wins at the drop, the sparkles follow 0.8 s later; the plug (35)
// fills the tub and wins only a second after the drop. A drop off the target fails.
TEST_F(EarlyLevelTest, TriggerDropTakesItsPlaceListsAndMomentFromTheTemplate) {
    struct Row {
        int level;
        const char* atOnce;   // shown at the drop
        const char* later;    // shown after the delay
        float delay;
        bool solvedAtOnce;
    };
    for (Row r : {Row{33, "SettingFull", "Sparkles", 0.8f, true},
                  Row{35, "Water_2", "Full", 1.0f, false}}) {
        ClearFlags();
        fw::Node* root = Build(R"({"use": "Levels/Level_)" + std::to_string(r.level) + R"("})");
        ASSERT_TRUE(root) << r.level;
        auto* drop = root->GetComponentInChildren<EarlyTriggerDrop>();
        ASSERT_TRUE(drop) << r.level;
        // Out of play the kid's reaction waits, so the ending flag stays up to be read.
        UIController::currentState = UIController::State::None;
        Frame();
        drop->EndDrag();
        EXPECT_FALSE(drop->locked()) << r.level << ": a drop off the target locks";
        TriggerObj::_boolObj = true;
        drop->EndDrag();
        EXPECT_TRUE(Find(r.atOnce)->ActiveSelf()) << r.level;
        EXPECT_FALSE(Find(r.later)->ActiveSelf()) << r.level;
        EXPECT_EQ(Player::_boolPlayer, r.solvedAtOnce) << r.level;
        if (r.level == 33) EXPECT_EQ(drop->Item->localPosition, (fw::Vec3{235, -58, 0}));
        RunFor(r.delay - 0.1f);
        EXPECT_FALSE(Find(r.later)->ActiveSelf()) << r.level;
        RunFor(0.2f);
        EXPECT_TRUE(Find(r.later)->ActiveSelf()) << r.level;
        EXPECT_TRUE(Player::_boolPlayer) << r.level;
    }
    UIController::currentState = UIController::State::Play;
}

// The grown fish ends level 34 once: it keeps touching the hook after the catch (and the
// physics reports it again), and every repeat used to pile another tick and sparkle.
TEST_F(EarlyLevelTest, HungryFishCatchesOnceAndThenStaysPut) {
    fw::Node* root = Build(R"({"use": "Levels/Level_34"})");
    ASSERT_TRUE(root);
    auto* fish = root->GetComponentInChildren<Lv34_Drag>();
    ASSERT_TRUE(fish);
    fw::Contact2D hook;
    hook.otherName = "Hook";
    hook.otherTag = "other";
    fish->OnTriggerEnter2D(hook);
    EXPECT_FALSE(TrueFall::_boolTrue) << "a small fish is no catch";
    fish->k = Lv34_Drag::kFishNeeded;
    fish->OnTriggerEnter2D(hook);
    EXPECT_TRUE(TrueFall::_boolTrue);
    TrueFall::_boolTrue = false;
    const fw::Vec3 scale = fish->Item->localScale;
    fish->OnTriggerEnter2D(hook);
    fw::Contact2D shrimp;
    shrimp.otherTag = "fish";
    fish->OnTriggerEnter2D(shrimp);
    EXPECT_FALSE(TrueFall::_boolTrue) << "the catch ran again";
    EXPECT_EQ(fish->Item->localScale, scale) << "a caught fish still grows";
}

// The early rope cutters: with the template's slashSpeed only a quick stroke across the rope
// cuts it (not a slow drag, as a flailing or carrying finger makes, nor a quick stroke along
// the rope); without one any slide over the rope cuts, as the first levels had it.
TEST_F(EarlyLevelTest, RopeCutsOnAQuickSlashAcrossWhenTheTemplateAsksForOne) {
    struct Row {
        const char* speed;
        fw::Vec2 step;   // pixels a frame
        bool cut;
        const char* what;
    };
    for (Row r : {Row{"1500", {40, 0}, true, "a quick slash across"},
                  Row{"1500", {15, 0}, false, "a slow drag across"},
                  Row{"1500", {0, 40}, false, "a quick stroke along"},
                  Row{"0", {15, 0}, true, "any slide, without a slashSpeed"}}) {
        if (canvas) canvas->Destroy();
        Frame();
        Lv30_Drag::_boolItem = false;
        Build(std::string(R"([{"name": "Rope", "tag": "link", "rect": [36, 44], "collider": true},
            {"name": "Cutter", "components": [{"type": "Lv30_Swipe"},
                                              {"type": "Lv30_Cut", "slashSpeed": )") + r.speed + "}]}]");
        fw::Vec2 p = ScreenOf(Find("Rope")) - r.step * 4;
        Down(0, p);
        Frame();
        for (int i = 0; i < 8; ++i) {
            p = p + r.step;
            Move(0, p);
            Frame();
        }
        Up(0, p);
        Frame();
        EXPECT_EQ(Lv30_Drag::_boolItem, r.cut) << r.what;
    }
}

// Chase is called as a plain static function, so this test needs no scene. A step is speed x dt
// long: 5 x 1 covers half of the 10 units, and 2 x 0.5 moves one unit down to -1. A step of 10
// over a distance of 5 stops on the target, and a distance of zero must return the same point
// rather than divide by it.
TEST(EarlyLevelChase, FollowerStepsTowardItsTargetWithoutPassingIt) {
    struct Case {
        fw::Vec2 from, to;
        float speed, dt;
        fw::Vec2 want;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, 5, 1, {5, 0}},
        {{0, 0}, {3, 4}, 10, 1, {3, 4}},       // would pass it: lands on it
        {{1, 1}, {1, 1}, 5, 0.02f, {1, 1}},    // already there
        {{0, 0}, {0, -8}, 2, 0.5f, {0, -1}},
    };
    for (const Case& c : cases) {
        fw::Vec2 got = Lv21_Target::Chase(c.from, c.to, c.speed, c.dt);
        EXPECT_NEAR(got.x, c.want.x, 1e-5f);
        EXPECT_NEAR(got.y, c.want.y, 1e-5f);
    }
}
