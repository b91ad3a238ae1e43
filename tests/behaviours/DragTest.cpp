// Drag and drop behaviours driven by real fingers: drop radius at its edge, moved-away
// drops, snap back with z 0 and the fail sound, locked relays, contact-flag drops, the
// stacking order of DragBox_1, the tilting boxes, the legacy puzzles of Drag_Drop, and the
// template checks.
#include <cmath>
#include <string>

#include "tests/behaviours/BehaviourFixture.h"
#include "behaviours/Characters.h"
#include "behaviours/DragAndDrop.h"
#include "behaviours/DragEarly.h"
#include "idioms/Idioms.h"
#include "behaviours/Hints.h"
#include "behaviours/ManaLevel.h"
#include "behaviours/Triggers.h"
#include "behaviours/TrueFall.h"
#include "core/Level.h"
#include "early_levels/Lv18_Zoom.h"
#include "platform/input/PointerRelay.h"
#include "platform/scene/Registry.h"
#include "platform/ui/SkeletonGraphic.h"

namespace behaviour_test {
namespace {

using fw::Vec2;
using fw::Vec3;

// A level script that counts the step reports it gets.
class DragTestLevel : public game::Level {
    FW_CLASS(DragTestLevel)
public:
    // Belongs to the component, so every freshly built scene counts from 0 again.
    int reports = 0;
    void OnUpdate() override { ++reports; }
};
// The templates below name this class as text in "type", which works only for registered types.
FW_REGISTER(DragTestLevel);

// These flags are static and survive the scene that raised them. Left up, they would let a later
// check pass without its cause or start a scene half solved. Tests that play several cases in one
// body call this between cases too, since SetUp runs only once per test. A further flag that a
// test here relies on belongs in this list.
void ResetFlags() {
    game::Player::_boolPlayer = false;
    game::ManaHint::_boolHintOff = false;
    game::TrueFall::_boolTrue = false;
    game::Other::_boolOther2 = false;
    game::ManaLevel::_level = false;
    game::Lv18_Zoom::_boolItem = false;
    game::TriggerObj::_boolObj = false;
    game::Trigger_Paint::_boolPaint = false;
}

class DragTest : public BehaviourFixture {
protected:
    void SetUp() override {
        // The base goes first: it builds the engine and runs a frame, and a flag raised in that
        // frame is then cleared as well.
        BehaviourFixture::SetUp();
        ResetFlags();
    }
    // Canvas units of the fixture's canvas to screen pixels.
    static Vec2 Px(float x, float y) { return {360 + x, 640 - y}; }
    // Presses on a node, drags it to `to` (screen pixels) and holds it there a few frames.
    void Hold(const fw::Node* n, Vec2 to) {
        Vec2 from = ScreenOf(n);
        // The finger lands on the node's pivot and goes to the target in 16 moves, not in one
        // jump. It is still down afterwards, so a call must be followed by Release before the next
        // press.
        Slide(from, to - from, 16, false);
        // Gives the physics time to notice a contact at the resting place, because some drop
        // handlers go by a contact flag and not by a distance.
        Frame(3);
    }
    void Release(Vec2 at) {
        // The lift is only injected here; the frame after it is what delivers it to the handlers.
        Up(0, at);
        Frame();
    }
};

// --- DragAndDrop ---------------------------------------------------------------------------

constexpr const char* kDragAndDrop = R"({
  "name": "Level", "rect": {"size": [720, 1280]},
  "components": [
    {"type": "DragTestLevel", "hint": "Level/Hint"},
    {"type": "DragAndDrop", "objDrag": "Level/Sock", "target": "Level/Basket", "offset": 0.86,
     "rotationZ": 30}],
  "children": [
    {"name": "Hint", "rect": {"size": [60, 60], "pos": [0, 400]}, "image": "👉"},
    {"name": "Basket", "rect": {"size": [120, 120], "pos": [200, 0]},
     "image": {"sprite": "🧺", "raycast": false}},
    {"name": "Sock", "rect": {"size": [100, 100], "pos": [-200, -100]}, "image": "🧦",
     "relay": {"Drag": "DragAndDrop.DragItem", "EndDrag": "DragAndDrop.EndDragItemWithTarget"}}
  ]})";

// One drop of the sock together with how the radius is chosen for it.
struct RadiusCase {
    const char* name;
    Vec2 dropPx;      // where the finger lets go, canvas units
    int radiusMode;   // 0: offset as given; 1: the measured distance; 2: just under it
    bool hit;
};

TEST_F(DragTest, DropRadiusEdgeIsAHitJustBeyondIsAMiss) {
    // The basket is at (200, 0). A drop at (230, 40) is 50 canvas units away, 0.5 in world units
    // and inside 0.86, while (-100, 300) is about 4.24 away. The two rows at (150, 60) are about
    // 0.78 away and get their radius from the measured distance.
    const RadiusCase cases[] = {
        {"well inside the radius", {230, 40}, 0, true},
        {"exactly at the radius", {150, 60}, 1, true},
        {"just beyond the radius", {150, 60}, 2, false},
        {"far away", {-100, 300}, 0, false},
    };
    for (const RadiusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // FailPlays counts from the last clear, so without this a miss would be counted again in
        // the next case.
        fw::AudioLog::Clear();
        fw::Node* level = Build(kDragAndDrop);
        auto* dd = level->GetComponent<game::DragAndDrop>();
        auto* script = level->GetComponent<DragTestLevel>();
        fw::Node* sock = Find("Sock");
        fw::Node* basket = Find("Basket");
        // Made visible first, since otherwise a hit could not be seen to hide it.
        Find("Hint")->SetActive(true);
        EXPECT_EQ(dd->posDefault, Vec2(-200, -100));

        // Canvas units have their origin in the middle with y up, pixels in the top left corner
        // with y down: (230, 40) becomes (590, 600).
        Vec2 to = Px(c.dropPx.x, c.dropPx.y);
        Hold(sock, to);
        // Drag follow with local z reset: the pivot sits on the finger, turned to rotationZ.
        EXPECT_NEAR(sock->Position().x, camera->ScreenToWorldPoint(to, 6).x, 1e-4f);
        EXPECT_EQ(sock->localPosition.z, 0);
        EXPECT_NEAR(sock->Rotation(), 30, 1e-3f);
        float d = game::idiom::Distance2D(sock, basket);
        // The radius is set only now, between hold and release, because the exact float distance
        // is not known before the sock is in place. A distance equal to the radius is a hit, and a
        // radius one float step smaller is a miss.
        if (c.radiusMode == 1) dd->offset = d;
        if (c.radiusMode == 2) dd->offset = std::nextafter(d, 0.f);
        Release(to);

        EXPECT_EQ(script->reports, c.hit ? 1 : 0);
        // A hit locks the sock by disabling its relay; after a miss it can be dragged again.
        EXPECT_EQ(sock->GetComponent<fw::PointerRelay>()->enabled(), !c.hit);
        EXPECT_EQ(FailPlays(), c.hit ? 0 : 1);
        EXPECT_EQ(Find("Hint")->ActiveSelf(), !c.hit);
        if (c.hit) {
            // A hit leaves the sock where the finger let go and does not pull it to the middle of
            // the basket.
            EXPECT_NEAR(sock->Position().x, camera->ScreenToWorldPoint(to, 6).x, 1e-4f);
        } else {
            EXPECT_EQ(sock->localPosition, Vec3(-200, -100, 0));
            EXPECT_NEAR(sock->Rotation(), 30, 1e-3f);  // the turn of the drop stays
        }
        // Each case needs a new scene, because a hit has locked the sock and hidden the hint in
        // this one.
        canvas->Destroy();
        Frame();
    }
}

TEST_F(DragTest, LockedRelayReceivesNothingAfterSuccess) {
    fw::Node* level = Build(kDragAndDrop);
    auto* script = level->GetComponent<DragTestLevel>();
    fw::Node* sock = Find("Sock");
    Hold(sock, ScreenOf(Find("Basket")));
    Release(ScreenOf(Find("Basket")));
    ASSERT_EQ(script->reports, 1);
    // Taken after the successful drop; the drag and the tap that follow must not move the sock
    // from here.
    Vec3 placed = sock->localPosition;

    Hold(sock, Px(-300, 300));  // a second drag of the placed sock
    Release(Px(-300, 300));
    Tap(sock);
    EXPECT_EQ(sock->localPosition, placed);
    EXPECT_EQ(script->reports, 1);
    // The locked sock does not even count as a failed drop, so there is no sound either.
    EXPECT_EQ(FailPlays(), 0);
}

// 75 units unless the template sets `away`: the same moves against 75 and against 150.
TEST_F(DragTest, EndDragItemNotTargetWantsMoreThanItsAwayDistance) {
    std::string far = kDragAndDrop;
    // The 15 is the length of the text being replaced. If the spelling in the template changes,
    // find returns npos and replace throws.
    far.replace(far.find(R"("offset": 0.86,)"), 15, R"("offset": 0.86, "away": 150,)");
    // The sock starts at (-200, -100). The first two moves are exactly 75 units, sideways and up,
    // and still miss, because the distance must be exceeded. The third is 75.1 and hits only the
    // short limit; the last is 150.1 and hits both.
    const struct {
        Vec3 at;
        bool hit, hitFar;
    } cases[] = {{{-125, -100, 0}, false, false}, {{-200, -25, 0}, false, false},
                 {{-200, -24.9f, 0}, true, false}, {{-200, 50.1f, 0}, true, true}};
    for (bool isFar : {false, true}) {
        fw::Node* level = Build(isFar ? far : std::string(kDragAndDrop));
        auto* dd = level->GetComponent<game::DragAndDrop>();
        auto* script = level->GetComponent<DragTestLevel>();
        fw::Node* sock = Find("Sock");
        for (auto& c : cases) {
            sock->localPosition = c.at;
            // The cases share one scene, so the reports are compared before and after and not
            // against a fixed number.
            int before = script->reports;
            // Called directly, without a finger: the position set above stands in for the drag.
            dd->EndDragItemNotTarget();
            const bool hit = isFar ? c.hitFar : c.hit;
            EXPECT_EQ(script->reports - before, hit ? 1 : 0) << c.at.x << "," << c.at.y << (isFar ? " far" : "");
            // A miss puts the sock back at its start, which is also where the next case has to
            // begin.
            if (!hit) { EXPECT_EQ(sock->localPosition, Vec3(-200, -100, 0)); }
            if (hit) break;  // a hit locks the sock
        }
        level->Destroy();
        Frame();
    }
}

// --- DragDrop ------------------------------------------------------------------------------

constexpr const char* kDragDrop = R"({
  "name": "Level", "rect": {"size": [720, 1280]},
  "components": [{"type": "DragDrop", "Obj": "Level/Apple", "EffectHappy": "Level/Happy",
                  "Scale": [0.2, 0.2], "t": 0.5}],
  "children": [
    {"name": "Happy", "rect": {"size": [60, 60], "pos": [0, 500]}, "image": "😀"},
    {"name": "Zone", "tag": "zone", "rect": {"size": [200, 200], "pos": [200, 200]},
     "image": {"sprite": "shape:round", "raycast": false}, "collider": true,
     "components": [{"type": "TriggerObj"}]},
    {"name": "Apple", "tag": "other", "rect": {"size": [100, 100], "pos": [-200, -200]},
     "image": "🍎", "collider": true,
     "relay": {"Drag": "DragDrop.DragItem", "EndDrag": "DragDrop.EndDragItem"}}
  ]})";

TEST_F(DragTest, SnapBackPutsZToZeroAndPlaysTheFailSound) {
    Build(kDragDrop);
    fw::Node* apple = Find("Apple");
    // The zone's rect covers 100 to 300 in both directions. The apple, 100 wide and held at x
    // -100, reaches only to -50, so this drop has no contact.
    Hold(apple, Px(-100, 100));
    EXPECT_NE(apple->localPosition.z, 0);  // plain follow: the world z of the drag depth
    Release(Px(-100, 100));
    EXPECT_EQ(apple->localPosition, Vec3(-200, -200, 0));
    EXPECT_EQ(FailPlays(), 1);
    EXPECT_FALSE(game::TrueFall::_boolTrue);
}

TEST_F(DragTest, ContactFlagDropRaisesTheTickAtOnceAndTheRestLater) {
    Build(kDragDrop);
    fw::Node* apple = Find("Apple");
    Hold(apple, ScreenOf(Find("Zone")));
    // The flag must be up while the finger still holds the apple, because the drop goes by it.
    EXPECT_TRUE(game::TriggerObj::_boolObj);
    Release(ScreenOf(Find("Zone")));
    // Right after the drop only the tick is up. The happy effect and the player flag still wait,
    // and the apple first shrinks.
    EXPECT_TRUE(game::TrueFall::_boolTrue);
    EXPECT_FALSE(Find("Happy")->ActiveSelf());
    EXPECT_FALSE(game::Player::_boolPlayer);
    // That is 75 frames, enough for the apple to shrink to its Scale of 0.2 and be hidden and for
    // the remaining flags to rise.
    RunFor(1.25f);
    EXPECT_FALSE(apple->ActiveSelf());
    EXPECT_TRUE(game::Player::_boolPlayer);
    EXPECT_TRUE(game::ManaHint::_boolHintOff);
    EXPECT_NEAR(apple->localScale.x, 0.2f, 1e-4f);
    EXPECT_EQ(FailPlays(), 0);
}

TEST_F(DragTest, Lv18EndragSetsTheFlagFromExactly065) {
    fw::Node* level = Build(kDragDrop);
    auto* dd = level->GetComponent<game::DragDrop>();
    fw::Node* apple = Find("Apple");
    apple->localPosition = {0, 0, 0};  // world x 0 exactly
    // With the apple at 0 the size of startX is the distance moved. Exactly 0.65 sets the flag,
    // the next float nearer to 0 does not, and 1 is well beyond.
    const struct {
        float startX;
        bool set;
    } cases[] = {{-0.65f, true}, {std::nextafter(-0.65f, 0.f), false}, {-1.f, true}};
    for (auto& c : cases) {
        // Lowered each round, so that the handler has to raise it itself.
        game::Lv18_Zoom::_boolItem = false;
        dd->v = {c.startX, 0};
        dd->Lv18_Endrag();
        EXPECT_EQ(game::Lv18_Zoom::_boolItem, c.set) << c.startX;
        EXPECT_EQ(apple->localPosition, Vec3(0, 0, 0));  // no snap back either way
    }
}

// --- DragBox_1: three boxes in order ---------------------------------------------------------

constexpr const char* kStack = R"({
  "name": "Level", "rect": {"size": [720, 1280]},
  "audio": "pop",
  "components": [{"type": "DragBox_1", "Box1": "Level/Frame1/Box1", "Box2": "Level/Frame1/Box2",
    "Box3": "Level/Frame1/Box3", "Box": "Level/Frame1/Box", "Frame1": "Level/Frame1",
    "Frame2": "Level/Frame2", "ParentBox": "Level/ParentBox"}],
  "children": [
    {"name": "Frame1", "rect": {"size": [720, 1280]}, "children": [
      {"name": "Zone", "rect": {"size": [300, 600], "pos": [6, 340]},
       "image": {"sprite": "shape:rect", "raycast": false}, "collider": true,
       "components": [{"type": "TriggerObj"}]},
      {"name": "Box1", "tag": "other", "rect": {"size": [100, 100], "pos": [-250, -400]},
       "image": "📦", "collider": true,
       "relay": {"Drag": "DragBox_1.DragItem1", "EndDrag": "DragBox_1.EndDragItem1"}},
      {"name": "Box2", "tag": "other", "rect": {"size": [100, 100], "pos": [0, -400]},
       "image": "📦", "collider": true,
       "relay": {"Drag": "DragBox_1.DragItem2", "EndDrag": "DragBox_1.EndDragItem2"}},
      {"name": "Box3", "tag": "other", "rect": {"size": [100, 100], "pos": [250, -400]},
       "image": "📦", "collider": true,
       "relay": {"Drag": "DragBox_1.DragItem3", "EndDrag": "DragBox_1.EndDragItem3"}},
      {"name": "Box", "tag": "other", "rect": {"size": [100, 100], "pos": [0, -560]},
       "image": "🎁", "collider": true,
       "relay": {"Drag": "DragBox_1.DragBox", "EndDrag": "DragBox_1.EndDragBox"}}]},
    {"name": "ParentBox", "rect": {"size": [720, 1280]}},
    {"name": "Frame2", "active": false, "rect": {"size": [720, 1280]}}
  ]})";

TEST_F(DragTest, StackingGoesInOrderAndTheDecoyAlwaysFails) {
    Build(kStack);
    fw::Node* box1 = Find("Box1");
    fw::Node* box2 = Find("Box2");
    fw::Node* box3 = Find("Box3");
    fw::Node* decoy = Find("Box");
    const Vec2 zone = ScreenOf(Find("Zone"));
    // All drops end in the middle of the zone at (6, 340), so the different results come from the
    // order of the boxes and not from the aim.
    auto dropOnZone = [&](fw::Node* b) {
        Hold(b, zone);
        Release(zone);
    };

    dropOnZone(box2);  // not yet: Box1 comes first, and this fails silently
    // Back at its start without a sound: the fail count must still be 0.
    EXPECT_EQ(box2->localPosition, Vec3(0, -400, 0));
    EXPECT_EQ(FailPlays(), 0);

    dropOnZone(decoy);  // the decoy moves but never lights the zone
    EXPECT_EQ(decoy->localPosition, Vec3(0, -560, 0));
    // The parent is checked along with the position, since a local position names a place only in
    // relation to its parent.
    EXPECT_EQ(decoy->Parent(), Find("Frame1"));
    EXPECT_EQ(FailPlays(), 1);

    dropOnZone(box1);
    EXPECT_EQ(box1->Parent(), Find("Frame1"));
    // Boxes snap to fixed places and do not stay where they are dropped: 228, then 340, then 451,
    // each about one box higher than the last.
    EXPECT_EQ(box1->localPosition, Vec3(6, 228, 0));
    EXPECT_EQ(Plays("pop"), 1);

    Hold(decoy, Px(-300, 300));  // locked once Box1 is placed
    EXPECT_EQ(decoy->localPosition, Vec3(0, -560, 0));
    Release(Px(-300, 300));

    dropOnZone(box3);  // not before Box2; silent while Box2 is not placed
    EXPECT_EQ(box3->localPosition, Vec3(250, -400, 0));
    // Still the one fail sound from the decoy; this drop added none.
    EXPECT_EQ(FailPlays(), 1);

    Hold(box2, Px(-300, 0));  // a failed drop of Box2 fails aloud now and locks Box3 again
    Release(Px(-300, 0));
    EXPECT_EQ(box2->localPosition, Vec3(0, -400, 0));
    EXPECT_EQ(FailPlays(), 2);
    // Box3 comes back although it is dropped on the zone, which shows that Box2 still has to be
    // placed first.
    dropOnZone(box3);
    EXPECT_EQ(box3->localPosition, Vec3(250, -400, 0));

    dropOnZone(box2);
    EXPECT_EQ(box2->localPosition, Vec3(6, 340, 0));
    // Two boxes placed are not enough; the flags below rise with the third.
    EXPECT_FALSE(game::Player::_boolPlayer);
    dropOnZone(box3);
    EXPECT_EQ(box3->localPosition, Vec3(6, 451, 0));
    EXPECT_TRUE(game::Player::_boolPlayer);
    EXPECT_TRUE(game::ManaHint::_boolHintOff);
    EXPECT_TRUE(game::TrueFall::_boolTrue);
    // The flags are up at once, but the change from Frame1 to Frame2 comes later, within these 75
    // frames.
    RunFor(1.25f);
    EXPECT_FALSE(Find("Frame1")->ActiveSelf());
    EXPECT_TRUE(Find("Frame2")->ActiveSelf());
}

// --- DragBox: tilt and pour -------------------------------------------------------------------

TEST_F(DragTest, TiltedBoxWinsOnlyFromTheRightAndOnlyOnItsFirstContact) {
    // The cup is at x 0. A box that starts to its right tilts by 120 degrees and wins; one from
    // the left tilts by -120 and does not.
    const struct {
        float startX;
        float tilt;
        bool wins;
    } cases[] = {{200, 120, true}, {-200, -120, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.startX);
        // The winning case comes first and leaves its flags up, which would make the losing case
        // look won.
        ResetFlags();
        // The start position is spliced into the template as a number, so each case gets a box
        // whose home lies on its own side.
        std::string json = R"({"name": "Level", "rect": {"size": [720, 1280]}, "children": [
            {"name": "Cup", "tag": "other", "rect": {"size": [120, 120], "pos": [0, 300]},
             "image": {"sprite": "☕", "raycast": false}, "collider": true},
            {"name": "Poured", "active": false, "rect": {"size": [60, 60], "pos": [0, 450]},
             "image": "💧"},
            {"name": "Effect", "rect": {"size": [60, 60], "pos": [0, 550]}, "image": "✨"},
            {"name": "Box", "rect": {"size": [100, 100], "pos": [)" +
                           std::to_string(c.startX) + R"(, -300]}, "image": "🧃",
             "collider": true,
             "components": [{"type": "DragBox", "Box": "Level/Box", "Box1": "Level/Poured",
                             "Effect": "Level/Effect"}],
             "relay": {"Drag": "DragBox.DragItem", "EndDrag": "DragBox.ExitDrag"}}]})";
        Build(json);
        fw::Node* box = Find("Box");
        auto* db = box->GetComponent<game::DragBox>();
        const Vec2 cup = ScreenOf(Find("Cup"));
        Hold(box, cup);
        EXPECT_NEAR(box->localEuler.z, c.tilt, 1e-4f);
        // Contact alone tilts the box and shows the poured drink while the finger is still down,
        // and it does so on both sides.
        EXPECT_TRUE(Find("Poured")->ActiveSelf());
        Release(cup);
        // Once released, the box goes home and stands upright whether it won or not; boolItem
        // keeps the result.
        EXPECT_EQ(box->localPosition, Vec3(c.startX, -300, 0));
        EXPECT_EQ(box->localEuler, Vec3(0, 0, 0));
        EXPECT_EQ(db->boolItem, c.wins);
        // The win arrives with a delay, so the flags are read only after 114 frames.
        RunFor(1.9f);
        EXPECT_EQ(game::Player::_boolPlayer, c.wins);
        EXPECT_EQ(game::TrueFall::_boolTrue, c.wins);
        // A win hides the effect; the losing side leaves it showing.
        EXPECT_EQ(Find("Effect")->ActiveSelf(), !c.wins);

        ResetFlags();  // a second contact does nothing
        Hold(box, cup);
        Release(cup);
        // The same wait as the first time, so that a second win would have had time to show
        // itself.
        RunFor(1.9f);
        EXPECT_EQ(db->k, 2);
        EXPECT_FALSE(game::Player::_boolPlayer);
        canvas->Destroy();
        Frame();
    }
}

// --- Drag_Drop: the legacy puzzles ------------------------------------------------------------

constexpr const char* kLegacy = R"({
  "name": "Level", "rect": {"size": [720, 1280]},
  "components": [{"type": "Drag_Drop", "Ap": "Level/Ap", "Stick": "Level/Stick",
    "Paint1": "Level/Paint1", "Paint2": "Level/Paint2", "Ladder": "Level/Ladder",
    "Play_1": "Level/Play_1", "Level6": "Level/Level6", "Roll_1": "Level/Roll_1"}],
  "children": [
    {"name": "Ap", "rect": {"size": [80, 80], "pos": [-250, 400]}, "image": "🎧"},
    {"name": "Stick", "rect": {"size": [80, 80], "pos": [-250, 250]}, "image": "🥢"},
    {"name": "Paint1", "rect": {"size": [100, 100], "pos": [-150, -100]}, "image": "🖼"},
    {"name": "Paint2", "rect": {"size": [100, 100], "pos": [150, -100]}, "image": "🎨"},
    {"name": "Ladder", "rect": {"size": [120, 120], "pos": [0, 200]}, "image": "🪜",
     "relay": {"Down": "Drag_Drop.TapLadder"}},
    {"name": "Roll_1", "rect": {"size": [80, 80], "pos": [185, 300]}, "image": "🧻",
     "relay": {"Down": "Drag_Drop.Lv7_TapRoll"}},
    {"name": "Play_1", "rect": {"size": [80, 80], "pos": [250, -400]}, "image": "🐱"},
    {"name": "Level6", "rect": {"size": [300, 300], "pos": [-100, -300]}}
  ]})";

TEST_F(DragTest, LadderWobblesThenTheThirdTapWinsAndLaterTapsRepeatIt) {
    Build(kLegacy);
    fw::Node* ladder = Find("Ladder");
    for (int tap = 1; tap <= 4; ++tap) {
        SCOPED_TRACE(tap);
        // Cleared before each tap, so that the fourth tap has to raise it by itself.
        game::ManaLevel::_level = false;
        Tap(ladder);
        // Already true within the two frames of the third tap, while the level flag is looked for
        // only after the wobble.
        EXPECT_EQ(Find("Play_1")->Parent() == Find("Level6"), tap >= 3);
        // Lets the wobble finish, so that the next tap finds the ladder at rest.
        RunFor(2.1f);
        EXPECT_NEAR(ladder->localEuler.z, 90, 1e-3f);  // every wobble rests at 90
        EXPECT_EQ(game::ManaLevel::_level, tap >= 3);
    }
    // Measured from the new parent: Level6 is at (-100, -300), so in the level this is (-314,
    // -566).
    EXPECT_EQ(Find("Play_1")->localPosition, Vec3(-214, -266, 0));
}

TEST_F(DragTest, PaperRollPullsThreeTimesThenHidesAndEachLaterTapRaisesTheFlagAgain) {
    Build(kLegacy);
    auto* dd = Find("Level")->GetComponent<game::Drag_Drop>();
    fw::Node* roll = Find("Roll_1");
    // Size and place after each tap, given as absolute values. The roll gets longer and its middle
    // sinks from 300 to 45, -45 and -157, while x stays at 185.
    const struct {
        float scaleY;
        Vec3 pos;
    } pulls[] = {{2.3f, {185, 45, 0}}, {3.4f, {185, -45, 0}}, {5, {185, -157, 0}}};
    for (auto& p : pulls) {
        // Tap looks up the position again each time, so the finger follows the roll downwards.
        Tap(roll);
        EXPECT_FLOAT_EQ(roll->localScale.y, p.scaleY);
        EXPECT_EQ(roll->localPosition, p.pos);
    }
    for (int extra = 0; extra < 2; ++extra) {
        // Lowered in each round, which shows that every later pull raises it anew and not just the
        // first.
        game::ManaLevel::_level = false;
        dd->Lv7_TapRoll();  // hidden now: later pulls come from the handler
        EXPECT_FALSE(roll->ActiveSelf());
        // The flag comes with a delay of up to these 63 frames.
        RunFor(1.05f);
        EXPECT_TRUE(game::ManaLevel::_level);
    }
}

TEST_F(DragTest, PaintingsSwapOnEachOverlappingDropAndReturnOtherwise) {
    Build(kLegacy);
    auto* dd = Find("Level")->GetComponent<game::Drag_Drop>();
    fw::Node* p1 = Find("Paint1");
    fw::Node* p2 = Find("Paint2");
    const Vec3 a{-150, -100, 0}, b{150, -100, 0};
    // The rows build on each other. Swapped places become the new homes, so the third drop,
    // without an overlap, returns to the swapped order, and the fourth swaps both back.
    const struct {
        bool overlap;
        Vec3 p1, p2;
    } drops[] = {{false, a, b}, {true, b, a}, {false, b, a}, {true, a, b}};
    for (auto& d : drops) {
        // A place that is neither home, with a z of 3, so that both the return and the z of 0 must
        // come from the handler.
        p1->localPosition = {0, 0, 3};
        // Set by hand in place of a real contact, because the handler is called without a drag.
        game::Trigger_Paint::_boolPaint = d.overlap;
        dd->EndDragPaint1();
        EXPECT_EQ(p1->localPosition, d.p1);
        EXPECT_EQ(p2->localPosition, d.p2);
        // The handler must lower the flag itself, or the next drop would swap without touching the
        // other painting.
        EXPECT_FALSE(game::Trigger_Paint::_boolPaint);
    }
    // Unlike the other drags, a painting that goes back makes no fail sound.
    EXPECT_EQ(FailPlays(), 0);
}

// --- template checks --------------------------------------------------------------------------

TEST_F(DragTest, TemplateChecksNameTheFieldsBoundHandlersNeedAndUnknownHandlers) {
    std::vector<std::string> errors;
    auto proto = fw::Resources::Build(R"({"name": "L", "components": [
        {"type": "Drag_Drop", "Ap": "A", "Stick": "A", "Paint1": "A"}],
      "children": [{"name": "A", "relay": {"Down": "Drag_Drop.TapLadder"}}]})",
                                      "t.json", &errors);
    // Fields that are not set do not stop the build; they are reported only by Validate below.
    ASSERT_TRUE(proto) << (errors.empty() ? "" : errors.front());
    fw::ValidationReport report;
    proto->GetComponent<game::Drag_Drop>()->Validate(report);
    std::string all;
    for (auto& p : report.problems) all += p + "\n";
    // Paint2 is reported although no paint handler is bound here, while Ladder is reported because
    // the relay binds TapLadder.
    EXPECT_NE(all.find("field Paint2 is not set"), std::string::npos) << all;
    EXPECT_NE(all.find("field Ladder is not set (TapLadder uses it)"), std::string::npos) << all;
    EXPECT_EQ(all.find("Cloud"), std::string::npos) << all;  // DragCloud is not bound

    // The front entry is read below, so it must come from the second build.
    errors.clear();
    auto bad = fw::Resources::Build(R"({"name": "L", "components": [{"type": "DragAndDrop"}],
      "relay": {"Drag": "DragAndDrop.DragIt"}})",
                                    "t.json", &errors);
    // A handler name that does not exist is stricter than an empty field: there is no prototype at
    // all.
    EXPECT_FALSE(bad);
    // Stops the test if the list is empty, as calling front on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("DragAndDrop has no handler \"DragIt\""), std::string::npos)
        << errors.front();
}

// --- the gallery -----------------------------------------------------------------------------

TEST(DragTestGallery, PlaysHeadlessThroughItsScript) {
    // The run's output is captured and shown only if a statement of the script fails.
    std::string out;
    EXPECT_EQ(PlayGallery("Drag", &out), 0) << out;
}

}  // namespace
}  // namespace behaviour_test
