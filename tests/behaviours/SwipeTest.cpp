// Swipe detectors: direction tables (the diagonal tie included), relay-driven decisions with
// real fingers, slashing across objects, the growing view and the swipe watchers.
#include "behaviours/Characters.h"
#include "behaviours/Hints.h"
#include "behaviours/ManaLevel.h"
#include "behaviours/MoveSwipe.h"
#include "behaviours/Swipes.h"
#include "behaviours/TrueFall.h"
#include "behaviours/ViewDrag.h"
#include "core/Level.h"
#include "early_levels/Lv2_RomOut.h"
#include "idioms/Polls.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"
#include "tests/behaviours/BehaviourFixture.h"

using namespace game;
using behaviour_test::BehaviourFixture;

namespace {

// A level whose step reports are counted.
class CountingLevel : public Level {
    // Scene JSON asks for this component by the string SwipeTestLevel, not by its C++ name, so
    // this name, the registration below and the "type" entries in the tests must change together.
    FW_CLASS(SwipeTestLevel)
public:
    // Tests compare this with an exact number, so a second report for one slash shows up as a
    // failure just as a missing one does.
    int steps = 0;
    void OnUpdate() override { ++steps; }
};
FW_REGISTER_NAMED(CountingLevel, SwipeTestLevel);

// These flags are statics and outlive the scene that set them. A flag left true would make the
// next row or test pass or fail for the wrong reason, so a new static flag used by these tests
// belongs here too.
void ClearSwipeFlags() {
    Swipes::swipe = Swipes::swipeD = Swipes::swipeR = Swipes::swipeU = Swipes::swipeL = Swipes::swipe1 = false;
    Swipes_1::swipe = Swipes_1::swipeD = false;
    SwipeRoll::swipeD = false;
    ViewDrag::swipe = false;
    // From here on the flags belong to the behaviours around the detectors: ManaLevel::_level is
    // the win ViewDarg_1 raises, Lv2_RomOut::_boolItem is the input MoveSwipe waits for, and
    // MoveSwipe's ending sets flags on Player, ManaHint and TrueFall.
    Player::_boolPlayer = Player::_boolPlayer1 = false;
    ManaHint::_boolHintOff = false;
    TrueFall::_boolTrue = false;
    ManaLevel::_level = false;
    Lv2_RomOut::_boolItem = false;
}

class SwipeTest : public BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        ClearSwipeFlags();
    }
    // Cleared on the way out as well, because another fixture in the same process may read Player,
    // ManaHint or TrueFall and does not know this list.
    void TearDown() override {
        ClearSwipeFlags();
        BehaviourFixture::TearDown();
    }
    // A full-screen pad whose relay calls `handler` at the end of every drag.
    void Pad(const std::string& cls, const std::string& handler, const std::string& extra = "") {
        // `extra` is spliced in straight after the first component, inside the array, so it must
        // be empty or start with a comma, as the MoveSwipe_Roll call does. `cls` is used twice: as
        // the component type and as the relay target, for example "Swipes.test".
        Build(R"({"name": "Pad", "rect": [720, 1280], "image": "shape:rect", "audio": "swoosh",
                  "relay": {"EndDrag": ")" + cls + "." + handler + R"("},
                  "components": [{"type": ")" + cls + R"("})" + extra + "]}");
    }
};

}  // namespace

TEST(SwipeDirections, TableOfDeltasIncludingTheDiagonalTie) {
    // One delta and the three answers expected for it: the plain call, the call with the tie flag,
    // and the sideways-only function.
    struct Case { fw::Vec2 d; SwipeDir relay, slash, horizontal; };
    // Here y grows upwards, so (10, 120) is Up. A single unit is enough for a direction, as (0, 1)
    // and (-1, 0) show; minimum lengths are the business of the components, not of these
    // functions.
    const Case cases[] = {
        {{0, 0}, SwipeDir::None, SwipeDir::None, SwipeDir::None},
        {{120, 10}, SwipeDir::Right, SwipeDir::Right, SwipeDir::Right},
        {{-120, 10}, SwipeDir::Left, SwipeDir::Left, SwipeDir::Left},
        {{10, 120}, SwipeDir::Up, SwipeDir::Up, SwipeDir::None},
        {{10, -120}, SwipeDir::Down, SwipeDir::Down, SwipeDir::None},
        {{80, 80}, SwipeDir::None, SwipeDir::Up, SwipeDir::None},
        {{-80, -80}, SwipeDir::None, SwipeDir::Down, SwipeDir::None},
        {{80, -80}, SwipeDir::None, SwipeDir::Down, SwipeDir::None},
        {{0, 1}, SwipeDir::Up, SwipeDir::Up, SwipeDir::None},
        {{-1, 0}, SwipeDir::Left, SwipeDir::Left, SwipeDir::Left},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SwipeDirection(c.d), c.relay) << c.d.x << "," << c.d.y;
        // With `true` a tie goes to the vertical axis: (80, 80) becomes Up and (80, -80) Down,
        // where the plain call gives None. A zero delta stays None either way.
        EXPECT_EQ(SwipeDirection(c.d, true), c.slash) << c.d.x << "," << c.d.y;
        // A delta that is mainly vertical, or a tie, gives None here, so a vertical move cannot
        // pass for a sideways one.
        EXPECT_EQ(HorizontalSwipe(c.d), c.horizontal) << c.d.x << "," << c.d.y;
    }
    EXPECT_STREQ(SwipeText(SwipeDir::Up), "Up");
    EXPECT_STREQ(SwipeText(SwipeDir::None), "");
}

TEST_F(SwipeTest, SwipesTestDecidesAtTheEndOfARealDragAndPublishesTheSwipeFlags) {
    Pad("Swipes", "test");
    struct Case { fw::Vec2 by; bool* flag; const char* log; };
    // These are finger moves in screen pixels, where y grows downwards, so (0, -200) must raise
    // swipeU: the sign is opposite to the table of deltas above. The two ties carry null pointers,
    // meaning no flag and no log line.
    const Case cases[] = {
        {{200, 0}, &Swipes::swipeR, "right"}, {{-200, 10}, &Swipes::swipeL, "left"},
        {{0, -200}, &Swipes::swipeU, "Up"},   {{15, 200}, &Swipes::swipeD, "Down"},
        {{150, 150}, nullptr, nullptr},       {{-150, 150}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ClearSwipeFlags();
        fw::Log::Clear();
        Slide({360, 640}, c.by);
        bool* all[] = {&Swipes::swipeR, &Swipes::swipeL, &Swipes::swipeU, &Swipes::swipeD};
        // Compares addresses, so one line checks both that the expected flag is set and that the
        // other three are not. For a tie c.flag is null, matches none of the four, and all must be
        // false.
        for (bool* f : all) EXPECT_EQ(*f, f == c.flag) << c.by.x << "," << c.by.y;
        EXPECT_EQ(Swipes::swipe, c.flag != nullptr);
        // The sum proves that one direction word was logged in total; the next check proves it was
        // the right one.
        EXPECT_EQ(LogCount("left") + LogCount("right") + LogCount("Up") + LogCount("Down"), c.log ? 1 : 0);
        if (c.log) { EXPECT_EQ(LogCount(c.log), 1); }
    }
    EXPECT_EQ(Plays("swoosh"), 1);  // the swipe sound plays once per life
}

// A template's minLength: a move shorter than it decides nothing and sounds nothing, judged
// at the end of the drag or at each move, for every relay-driven detector.
TEST_F(SwipeTest, MinLengthIgnoresShortMovesWhereverTheRelayJudges) {
    // `entry` is the relay event that calls test(): EndDrag judges the finished move, Drag judges
    // while the finger is still moving.
    struct Case {
        const char* cls;
        const char* entry;
        fw::Vec2 by;
        bool decided;
    };
    // The pads are built with a minLength of 120, so 90 px falls short and 160 px passes.
    const Case cases[] = {
        {"Swipes", "EndDrag", {0, 90}, false},   {"Swipes", "EndDrag", {0, 160}, true},
        {"Swipes", "Drag", {0, 90}, false},      {"Swipes", "Drag", {0, 160}, true},
        {"Swipes_1", "EndDrag", {0, 90}, false}, {"Swipes_1", "EndDrag", {0, 160}, true},
        {"SwipeRoll", "EndDrag", {0, 90}, false}, {"SwipeRoll", "EndDrag", {0, 160}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.entry + " " + std::to_string(c.by.y));
        // The relay and the component differ from row to row, so the pad is rebuilt; the old one
        // goes first so that it cannot take the finger or set a flag.
        if (canvas) canvas->Destroy();
        ClearSwipeFlags();
        fw::AudioLog::Clear();
        Build(std::string(R"({"name": "Pad", "rect": [720, 1280], "image": "shape:rect", "audio": "swoosh",
                  "relay": {")") + c.entry + R"(": ")" + c.cls + R"(.test"},
                  "components": [{"type": ")" + c.cls + R"(", "minLength": 120}]})");
        Slide({360, 640}, c.by);
        // One detector exists per row and the flags were just cleared, so whichever flag is set
        // here must come from that detector.
        const bool decided = Swipes::swipeD || Swipes_1::swipeD || SwipeRoll::swipeD;
        EXPECT_EQ(decided, c.decided);
        // The one play also holds for the Drag entry, where test() can run at several moves of the
        // same stroke.
        if (std::string(c.cls) == "Swipes") EXPECT_EQ(Plays("swoosh"), c.decided ? 1 : 0);
    }
}

// A template's minSpeed: a finger drawn slowly the whole way (10 px a frame, 600 a second)
// decides nothing; the same move as a flick (80 px a frame) does, for every relay-driven
// detector.
TEST_F(SwipeTest, MinSpeedIgnoresAFingerDrawnSlowly) {
    struct Case { const char* cls; int steps; bool decided; };
    // The move is 160 px long in each row, past the minLength of 120, so speed alone decides. 160
    // px in 16 frames is 600 px a second, below the limit of 1500; in 2 frames it is 4800.
    const Case cases[] = {
        {"Swipes", 16, false}, {"Swipes", 2, true}, {"Swipes_1", 16, false},
        {"Swipes_1", 2, true}, {"SwipeRoll", 16, false}, {"SwipeRoll", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " in " + std::to_string(c.steps) + " frames");
        if (canvas) canvas->Destroy();
        ClearSwipeFlags();
        Build(std::string(R"({"name": "Pad", "rect": [720, 1280], "image": "shape:rect",
                  "relay": {"EndDrag": ")") + c.cls + R"(.test"},
                  "components": [{"type": ")" + c.cls + R"(", "minLength": 120, "minSpeed": 1500}]})");
        Slide({360, 640}, {0, 160}, c.steps);
        EXPECT_EQ(Swipes::swipeD || Swipes_1::swipeD || SwipeRoll::swipeD, c.decided);
    }
}

// Calls the handlers directly, with no finger, to separate what depends on the drag's delta from
// what happens on a bare call.
TEST_F(SwipeTest, SwipesTestWithoutADragSetsNothingButStillSoundsTheFirstTime) {
    Pad("Swipes", "test");
    auto* sw = Get<Swipes>("Pad");
    sw->test();
    sw->test();
    EXPECT_FALSE(Swipes::swipe || Swipes::swipeL || Swipes::swipeR || Swipes::swipeU || Swipes::swipeD);
    EXPECT_EQ(Plays("swoosh"), 1);
    EXPECT_TRUE(sw->isSound);
    sw->test_1();  // delta (0, 0) is a tie: no swipe, but its sound plays every call
    EXPECT_FALSE(Swipes::swipe);
    // test_2 raises swipe1 without looking for a direction. The three plays below are one from the
    // two test() calls, one from test_1 and one from test_2.
    sw->test_2();
    EXPECT_TRUE(Swipes::swipe1);
    EXPECT_EQ(LogCount("Cat1"), 1);
    EXPECT_EQ(Plays("swoosh"), 3);
    // k counts the DragItem calls, while _boolDum stays true from the first of them until
    // EndDragItem.
    sw->DragItem();
    sw->DragItem();
    EXPECT_EQ(sw->k, 2);
    EXPECT_TRUE(sw->_boolDum);
    sw->EndDragItem();
    EXPECT_FALSE(sw->_boolDum);
    // Set by hand because nothing above produced a swipe; this shows that EndDrag withdraws the
    // published flag.
    Swipes::swipe = true;
    sw->EndDrag();
    EXPECT_FALSE(Swipes::swipe);
}

TEST_F(SwipeTest, Swipes_1AndSwipeRollPublishOnlyTheirFewFlagsAndTheRollIsCounted) {
    Pad("Swipes_1", "test");
    Slide({360, 640}, {0, 200});
    EXPECT_TRUE(Swipes_1::swipe && Swipes_1::swipeD);
    // Swipes and Swipes_1 hold separate statics, so a swipe on one must not reach those who watch
    // the other.
    EXPECT_FALSE(Swipes::swipeD);
    ClearSwipeFlags();
    Slide({360, 640}, {200, 0});
    EXPECT_TRUE(Swipes_1::swipe);
    EXPECT_FALSE(Swipes_1::swipeD);

    Pad("SwipeRoll", "test", R"(, {"type": "MoveSwipe_Roll"})");
    auto* roll = Get<MoveSwipe_Roll>("Pad");
    ASSERT_TRUE(roll);
    Slide({360, 640}, {0, 200});
    Slide({360, 640}, {200, 0});
    Slide({360, 640}, {0, 300});
    // Two of the three strokes go down and the sideways one does not count. The watcher must take
    // the flag down after counting, or one swipe would be counted again on later frames.
    EXPECT_EQ(roll->k, 2);
    EXPECT_FALSE(SwipeRoll::swipeD);  // cleared by the watcher
}

TEST_F(SwipeTest, SwipeSlashesOnlyPastTheDeadZoneWhileOverAListedObject) {
    // The canvas centre is pixel (360, 640), so Rope covers x 210 to 510 and y 590 to 690. The
    // whole stroke, from 250 to 420, stays on it, which leaves the distance of 100 as the deciding
    // factor.
    Build(R"({"name": "Scene", "rect": [720, 1280],
              "components": [{"type": "SwipeTestLevel"},
                             {"type": "Swipe", "objColliders": ["Scene/Rope", "Scene/Rope2"], "distance": 100}],
              "children": [
                {"name": "Rope", "rect": {"size": [300, 100], "pos": [0, 0]}, "image": "➰", "collider": true},
                {"name": "Rope2", "rect": {"size": [100, 100], "pos": [0, 400]}, "image": "➰", "collider": true},
                {"name": "Rock", "rect": {"size": [100, 100], "pos": [0, -400]}, "collider": true}]})");
    auto* level = Get<CountingLevel>("Scene");
    auto* swipe = Get<Swipe>("Scene");
    Down(0, {250, 640});
    Frame();
    // The press alone starts the stroke; no movement is needed yet.
    EXPECT_TRUE(swipe->tap && swipe->isDraging);
    Move(0, {300, 640});  // over the rope, 50 px from the press: inside the dead zone
    Frame();
    EXPECT_EQ(level->steps, 0);
    EXPECT_TRUE(Find("Rope")->ActiveSelf());
    Move(0, {400, 640});  // 150 px: slashes while still over it
    Frame();
    EXPECT_EQ(level->steps, 1);
    EXPECT_TRUE(swipe->swipeRight);
    EXPECT_EQ(swipe->pressPx, (fw::Vec2{250, 640}));  // where the stroke began, after the decision
    EXPECT_FALSE(Find("Rope")->ActiveSelf());
    // Without `each`, one slash hides the whole list: Rope2 goes too, although the finger was
    // never near it.
    EXPECT_FALSE(Find("Rope2")->ActiveSelf());
    Move(0, {420, 640});
    Frame();
    EXPECT_EQ(level->steps, 1);  // hidden objects lose their colliders
    Up(0, {420, 640});
    Frame();
    EXPECT_FALSE(swipe->isDraging);
    EXPECT_EQ(swipe->swipeDelta, (fw::Vec2{0, 0}));
}

// A fast flick leaves its object before the detector decides: where the stroke went down
// still says which object it began on.
TEST_F(SwipeTest, AFlickIsJudgedByWhereItBegan) {
    Build(R"({"name": "Scene", "rect": [720, 1280],
              "components": [{"type": "Swipe", "objColliders": ["Scene/Door"], "distance": 50}],
              "children": [
                {"name": "Duck", "rect": {"size": [140, 140], "pos": [-200, 0]}, "image": "🐤", "collider": true},
                {"name": "Door", "rect": {"size": [140, 140], "pos": [200, 0]}, "image": "🚪", "collider": true}]})");
    auto* swipe = Get<Swipe>("Scene");
    auto* duck = Find("Duck")->GetComponent<fw::Collider2D>();
    auto* door = Find("Door")->GetComponent<fw::Collider2D>();
    // Duck spans x 90 to 230 and Door 490 to 630. Three steps put the finger at 260, 360 and 460,
    // so it is off the duck at the first and stops short of the door. The last argument leaves the
    // finger down, so the stroke can be examined before it ends.
    Slide({160, 640}, {300, 0}, 3, false);  // from the duck, off it within three frames
    EXPECT_FALSE(idiom::FingerOn(duck, Find("Scene")));
    EXPECT_TRUE(idiom::ProbeAt(duck, Find("Scene"), swipe->pressPx));
    EXPECT_FALSE(idiom::ProbeAt(door, Find("Scene"), swipe->pressPx));
    Up(0, {460, 640});
    Frame();
}

// The panes span x 210 to 510 and 260 to 560, so the stroke from 300 to 450 lies on both
// throughout. The report belongs to the slash, not to each collider it meets.
TEST_F(SwipeTest, SwipeOverTwoOverlappingListedObjectsReportsOnce) {
    Build(R"({"name": "Scene", "rect": [720, 1280],
              "components": [{"type": "SwipeTestLevel"},
                             {"type": "Swipe", "objColliders": ["Scene/Pane1", "Scene/Pane2"], "distance": 50}],
              "children": [
                {"name": "Pane1", "rect": {"size": [300, 200], "pos": [0, 0]}, "collider": true},
                {"name": "Pane2", "rect": {"size": [300, 200], "pos": [50, 0]}, "collider": true}]})");
    Slide({300, 640}, {150, 0});
    EXPECT_EQ(Get<CountingLevel>("Scene")->steps, 1);
}

// With `each` every listed object needs its own slash: a stroke hides only what its path
// crosses (a quick one does not jump over a spot between two frames), and the step is
// reported once, when the last one is gone.
TEST_F(SwipeTest, SwipeWithEachReportsWhenTheLastListedObjectIsSlashed) {
    Build(R"({"name": "Scene", "rect": [720, 1280],
              "components": [{"type": "SwipeTestLevel"},
                             {"type": "Swipe", "objColliders": ["Scene/Stain1", "Scene/Stain2", "Scene/Stain3"],
                              "distance": 50, "each": true}],
              "children": [
                {"name": "Stain1", "rect": {"size": [100, 100], "pos": [-200, 300]}, "collider": true},
                {"name": "Stain2", "rect": {"size": [100, 100], "pos": [0, 300]}, "collider": true},
                {"name": "Stain3", "rect": {"size": [100, 100], "pos": [0, -300]}, "collider": true}]})");
    auto* level = Get<CountingLevel>("Scene");
    // Stain1 covers x 110 to 210, but the finger is seen at 100, 250 and 400, never on it. It is
    // hidden because the path between two frames is tested; checking positions alone would miss
    // it.
    Slide({100, 340}, {300, 0}, 2);  // across the two top stains in one quick stroke of two frames
    EXPECT_FALSE(Find("Stain1")->ActiveSelf());
    EXPECT_FALSE(Find("Stain2")->ActiveSelf());
    EXPECT_TRUE(Find("Stain3")->ActiveSelf());
    EXPECT_EQ(level->steps, 0);
    Slide({300, 940}, {150, 0});  // the last one
    EXPECT_FALSE(Find("Stain3")->ActiveSelf());
    EXPECT_EQ(level->steps, 1);
}

TEST_F(SwipeTest, SwipeAWrongObjectUnderTheFingerIsNotSlashed) {
    Build(R"({"name": "Scene", "rect": [720, 1280],
              "components": [{"type": "SwipeTestLevel"},
                             {"type": "Swipe", "objColliders": ["Scene/Rope"], "distance": 50}],
              "children": [
                {"name": "Rope", "rect": {"size": [100, 100], "pos": [0, 400]}, "collider": true},
                {"name": "Rock", "rect": {"size": [400, 100], "pos": [0, 0]}, "collider": true}]})");
    // The stroke runs 300 px along Rock, well past the distance of 50, so the lack of a listed
    // object under it is the sole reason nothing happens.
    Slide({200, 640}, {300, 0});
    EXPECT_EQ(Get<CountingLevel>("Scene")->steps, 0);
    EXPECT_TRUE(Find("Rope")->ActiveSelf());
}

TEST_F(SwipeTest, ViewDarg_1GrowsTenUnitsAFrameAfterOneHorizontalSwipeThenSlidesAndWins) {
    Build(R"({"name": "View", "rect": [300, 300], "components": [{"type": "ViewDarg_1"}]})");
    auto* rect = Find("View")->GetComponent<fw::RectTransform>();
    Down(0, {360, 640});
    Frame();
    Up(0, {360, 640});  // a tap decides nothing
    Frame();
    EXPECT_FLOAT_EQ(rect->Size().x, 300);
    Down(0, {360, 640});
    Frame();
    // The delta is (-30, -10): short, but more sideways than vertical, which is enough to start
    // the growth.
    Move(0, {330, 630});
    Frame();
    Up(0, {330, 630});
    // Read before another frame runs, and already 310: the first ten units have been added by now.
    std::vector<float> widths{rect->Size().x};
    for (int i = 0; i < 12; ++i) {
        Frame();
        widths.push_back(rect->Size().x);
    }
    EXPECT_EQ(widths.front(), 310);
    // Sample i should be 300 + 10 * (i + 1), so sample 10 reaches 410. Samples 11 and 12 must stay
    // there, which proves that the growth stops.
    for (size_t i = 1; i < widths.size(); ++i)
        EXPECT_FLOAT_EQ(widths[i], std::min(300.f + 10 * (i + 1), 410.f)) << i;
    EXPECT_TRUE(Get<ViewDarg_1>("View")->_boolDum);
    // The end of the growth is not yet the win; that follows within about a second.
    EXPECT_FALSE(ManaLevel::_level);
    RunFor(1.05f);
    EXPECT_TRUE(ManaLevel::_level);
    EXPECT_FALSE(Get<ViewDarg_1>("View")->swipe);
    RunFor(0.5f);
    EXPECT_NEAR(Find("View")->localPosition.x, 181, 1e-3f);
    EXPECT_NEAR(Find("View")->localPosition.y, -129, 1e-3f);
}

TEST_F(SwipeTest, ViewDragIgnoresVerticalAndDiagonalSwipes) {
    Build(R"({"name": "View", "rect": [300, 300], "components": [{"type": "ViewDrag"}]})");
    struct Case { fw::Vec2 by; bool swipe; };
    // The upward stroke and the tie must leave the flag alone. The last row still counts as
    // sideways despite its 30 px of vertical drift.
    const Case cases[] = {{{0, -200}, false}, {{120, 120}, false}, {{-200, 30}, true}};
    for (const Case& c : cases) {
        ViewDrag::swipe = false;
        Slide({360, 640}, c.by);
        EXPECT_EQ(ViewDrag::swipe, c.swipe) << c.by.x << "," << c.by.y;
    }
    // A lower bound on purpose: the check is that a left swipe is logged, not how often during the
    // stroke.
    EXPECT_GE(LogCount("left"), 1);
}

TEST_F(SwipeTest, MoveSwipeRaisesTheEndingOnceThePinchOfLevel2IsSolved) {
    Build(R"({"name": "Scene", "audio": "pop",
              "components": [{"type": "MoveSwipe", "Dumbbell1": "Scene/D1", "Dumbbell2": "Scene/D2"}],
              "children": [{"name": "D1"}, {"name": "D2", "active": false}]})");
    auto* m = Get<MoveSwipe>("Scene");
    // Steps with the level 2 flag still false, to show that the ending waits for it.
    Steps(3);
    EXPECT_FALSE(Player::_boolPlayer1);
    Lv2_RomOut::_boolItem = true;
    Steps();
    EXPECT_TRUE(Player::_boolPlayer1 && TrueFall::_boolTrue && ManaHint::_boolHintOff && m->_boolObj);
    EXPECT_EQ(Plays("pop"), 1);
    // This also clears Lv2_RomOut::_boolItem, so it is raised again on the next line. The
    // condition is then true a second time, yet the ending must not be repeated.
    ClearSwipeFlags();
    Lv2_RomOut::_boolItem = true;
    Steps(3);
    EXPECT_FALSE(Player::_boolPlayer1);
    // Leaves time for the swap of the two nodes: D1, shown at the start, gives way to D2, which
    // was built inactive.
    RunFor(1.2f);
    EXPECT_TRUE(Find("D2")->ActiveSelf());
    EXPECT_FALSE(Find("D1")->ActiveSelf());
}
