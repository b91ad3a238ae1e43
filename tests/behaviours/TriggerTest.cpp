// Contact zones and effects with real 2D contacts: the contact flags follow the overlaps
// (two colliders and one leaving clears the flag), sticky flags stay, TriggerExit acts once,
// TriggerPaint repeats, the finger trail ignores input outside play and with two fingers,
// TrueFall drops a fall under the finger, TriggerCat copies its particle, and GameDraw keeps
// to its box.
#include <string>

#include "behaviours/Characters.h"
#include "behaviours/GameDraw.h"
#include "behaviours/Hints.h"
#include "behaviours/RopeEffects.h"
#include "behaviours/Triggers.h"
#include "behaviours/TrueFall.h"
#include "platform/ui/LineDrawer.h"
#include "tests/behaviours/BehaviourFixture.h"

namespace behaviour_test {
namespace {

using fw::Vec2;
using fw::Vec3;

class TriggerTest : public BehaviourFixture {
protected:
    static Vec2 Px(float x, float y) { return {360 + x, 640 - y}; }
    // Moves a node (canvas units) and lets the physics steps see it.
    void Put(const char* name, float x, float y) {
        Find(name)->localPosition = {x, y, 0};
        Steps(2);
    }
};

// A zone of `zoneClass` and three movers: two of `tag` (A, B) and one named as `name` (N).
std::string Zones(const char* zoneClass, const char* tag, const char* name) {
    return std::string(R"({"name": "Level", "rect": {"size": [720, 1280]}, "children": [
        {"name": "Zone", "rect": {"size": [200, 200], "pos": [0, 0]}, "collider": true,
         "components": [{"type": ")") +
           zoneClass + R"("}]},
        {"name": "A", "tag": ")" + tag + R"(", "rect": {"size": [50, 50], "pos": [-300, 400]},
         "collider": true},
        {"name": "B", "tag": ")" + tag + R"(", "rect": {"size": [50, 50], "pos": [300, 400]},
         "collider": true},
        {"name": ")" + name + R"(", "rect": {"size": [50, 50], "pos": [0, -500]},
         "collider": true}]})";
}

TEST_F(TriggerTest, ContactFlagsFollowTheOverlapsAndTheLastExitClearsThem) {
    const struct {
        const char* zone;
        const char* tag;
        bool* flag;
        const char* exitLog;
        int hitLines;  // lines holding "va cham" (the paint zone's exit line holds it too)
    } cases[] = {{"TriggerObj", "other", &game::TriggerObj::_boolObj, "Exit", 2},
                 {"Trigger_Paint", "paint", &game::Trigger_Paint::_boolPaint, "Exit va cham", 3}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.zone);
        fw::Log::Clear();
        *c.flag = true;
        Build(Zones(c.zone, c.tag, "Nobody"));
        EXPECT_FALSE(*c.flag);  // cleared when the zone's level starts
        Put("Nobody", 0, 0);    // an untagged node changes nothing
        EXPECT_FALSE(*c.flag);
        Put("A", 20, 0);
        EXPECT_TRUE(*c.flag);
        Put("B", -20, 0);
        Put("A", -300, 400);  // one leaves while the other is still inside
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(LogCount("va cham"), c.hitLines);
        EXPECT_EQ(LogCount(c.exitLog), 1);
        canvas->Destroy();
        Frame();
    }
}

TEST_F(TriggerTest, StickAndLakeFlagsStayAfterTheNodeLeaves) {
    const struct {
        const char* zone;
        const char* name;
        bool* flag;
    } cases[] = {{"Trigger_Stick", "Box", &game::Trigger_Stick::_boolBox},
                 {"Trigger", "Lake", &game::Trigger::_bool}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.zone);
        *c.flag = true;
        Build(Zones(c.zone, "other", c.name));
        EXPECT_FALSE(*c.flag);
        Put("A", 0, 0);  // the tag does not count, only the name
        EXPECT_FALSE(*c.flag);
        Put(c.name, 0, 0);
        EXPECT_TRUE(*c.flag);
        Put(c.name, 0, -500);
        EXPECT_TRUE(*c.flag);
        canvas->Destroy();
        Frame();
    }
}

TEST_F(TriggerTest, TriggerDriftsWhenThePlayerArrives) {
    Build(Zones("Trigger", "other", "Play"));
    Find("Zone")->localEuler = {0, 0, 40};
    Put("Play", 0, 0);
    RunFor(2.6f);
    EXPECT_EQ(Find("Zone")->localPosition, Vec3(204, -434, 0));
    EXPECT_GT(Find("Zone")->localEuler.z, 0);  // the turn to 0 takes 15 s
}

TEST_F(TriggerTest, TriggerExitActsOnItsFirstContactOnly) {
    game::TriggerExit::_boolTrigger = true;
    Build(R"({"name": "Level", "rect": {"size": [720, 1280]}, "children": [
        {"name": "Zone", "rect": {"size": [200, 200]}, "collider": true,
         "components": [{"type": "TriggerExit", "t1": 0.5, "Scream1": "Level/S1",
           "Scream2": "Level/S2", "TriggerItem": "Level/Item", "Effect": "Level/Effect"}]},
        {"name": "S1"}, {"name": "S2", "active": false}, {"name": "Item"}, {"name": "Effect"},
        {"name": "A", "tag": "other", "rect": {"size": [50, 50], "pos": [-300, 400]},
         "collider": true}]})");
    EXPECT_FALSE(game::TriggerExit::_boolTrigger);
    game::Player::_boolPlayer = game::TrueFall::_boolTrue = game::ManaHint::_boolHintOff = false;
    Put("A", 0, 0);
    EXPECT_TRUE(game::TriggerExit::_boolTrigger);
    EXPECT_FALSE(Find("Item")->ActiveSelf());
    EXPECT_FALSE(Find("Effect")->ActiveSelf());
    EXPECT_TRUE(game::Player::_boolPlayer && game::TrueFall::_boolTrue &&
                game::ManaHint::_boolHintOff);
    RunFor(0.55f);
    EXPECT_FALSE(Find("S1")->ActiveSelf());
    EXPECT_TRUE(Find("S2")->ActiveSelf());

    game::Player::_boolPlayer = false;
    Put("A", -300, 400);
    Put("A", 0, 0);
    EXPECT_FALSE(game::Player::_boolPlayer);
    EXPECT_EQ(LogCount("va cham"), 1);
}

TEST_F(TriggerTest, TriggerPaintShowsThePaintStopsTheBroomAndRepeats) {
    Build(R"({"name": "Level", "rect": {"size": [720, 1280]}, "children": [
        {"name": "Broom", "rect": {"size": [80, 80], "pos": [0, 400]},
         "components": [{"type": "RotateBroom"}]},
        {"name": "Zone", "rect": {"size": [200, 200]}, "collider": true,
         "components": [{"type": "TriggerPaint", "t": 0.5, "I_Paint": "Level/Paint"}]},
        {"name": "Paint", "active": false},
        {"name": "Brush", "tag": "paint", "rect": {"size": [50, 50], "pos": [-300, -400]},
         "collider": true}]})");
    ASSERT_TRUE(game::RotateBroom::tween);
    game::Player::_boolPlayer = false;
    Put("Brush", 0, 0);
    RunFor(0.55f);
    EXPECT_TRUE(Find("Paint")->ActiveSelf());
    EXPECT_TRUE(game::RotateBroom::tween->IsActive());
    RunFor(2.0f);
    EXPECT_FALSE(game::RotateBroom::tween->IsActive());
    EXPECT_TRUE(game::Player::_boolPlayer);
    game::Player::_boolPlayer = false;
    RunFor(2.55f);  // the chain goes round again: t, then 2 s
    EXPECT_TRUE(game::Player::_boolPlayer);
}

// --- effects under the finger -----------------------------------------------------------------

constexpr const char* kTrail = R"({"name": "Level", "rect": {"size": [720, 1280]},
  "image": {"sprite": "shape:rect", "color": "#FFFFFF"},
  "components": [{"type": "Effect_TrueFall", "levelPlay": "Level/Play", "Circles": "Level/Circles",
                  "slash": "Level/Slash"},
                 {"type": "TrueFall", "Pos": "Level", "ManaTrueFall": "Level/Play"}],
  "relay": {"Down": ["Effect_TrueFall.Down", "TrueFall.Down"], "Drag": "Effect_TrueFall.Drag",
            "EndDrag": "Effect_TrueFall.EndDrag", "Up": "Effect_TrueFall.Up"},
  "children": [
    {"name": "Play", "rect": {"size": [720, 1280]}},
    {"name": "Circles", "active": false, "rect": {"size": [60, 60]}},
    {"name": "Slash", "active": false, "rect": {"size": [60, 60]}}]})";

TEST_F(TriggerTest, FingerTrailFollowsInPlayOnly) {
    Build(kTrail);
    fw::Node* play = Find("Play");
    const Vec2 p = Px(100, 200);
    Down(0, p);
    Frame();
    // One ring and one fall under the finger.
    ASSERT_EQ(play->ChildCount(), 2);
    EXPECT_EQ(play->Child(0)->name, "ButtonCircle");
    EXPECT_EQ(play->Child(1)->name, "Falls");
    EXPECT_NEAR(play->Child(0)->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(play->Child(1)->Position().y, 2.0f, 0.1f);  // it has begun to fall
    EXPECT_TRUE(Find("Slash")->ActiveSelf());
    for (int i = 1; i <= 5; ++i) {
        Move(0, p + Vec2(30.f * i, 0));
        Frame();
    }
    EXPECT_TRUE(Find("Circles")->ActiveSelf());
    EXPECT_NEAR(Find("Circles")->Position().x, 2.5f, 1e-4f);
    Up(0, p + Vec2(150, 0));
    Frame();
    EXPECT_FALSE(Find("Circles")->ActiveSelf());
    EXPECT_TRUE(Find("Slash")->ActiveSelf());
    RunFor(0.3f);
    EXPECT_FALSE(Find("Slash")->ActiveSelf());
    RunFor(1.0f);
    EXPECT_EQ(play->ChildCount(), 0);  // the ring and the fall removed themselves
}

TEST_F(TriggerTest, FingerTrailIgnoresInputWhileNoneOrWithTwoFingers) {
    Build(kTrail);
    fw::Node* play = Find("Play");
    game::UIController::currentState = game::UIController::State::None;
    Tap(Find("Level"));
    EXPECT_EQ(play->ChildCount(), 1);  // only TrueFall's fall: the trail is state-gated
    EXPECT_FALSE(Find("Slash")->ActiveSelf());
    RunFor(1.0f);

    game::UIController::currentState = game::UIController::State::Play;
    Down(0, Px(100, 100));  // two fingers at once
    Down(1, Px(-200, -200));
    Frame();
    EXPECT_FALSE(Find("Slash")->ActiveSelf());
    EXPECT_EQ(play->ChildCount(), 2);  // the two falls only
    EXPECT_FALSE(play->FindDeep("ButtonCircle"));
}

TEST_F(TriggerTest, TriggerCatCopiesItsParticleOnATouchThatBeganOnACollider) {
    Build(R"({"name": "Level", "rect": {"size": [720, 1280]}, "children": [
        {"name": "Cat", "rect": {"size": [100, 100], "pos": [100, 100]}, "rot": 15,
         "components": [{"type": "TriggerCat", "particle": "Level/Hearts"}]},
        {"name": "Hearts", "rect": {"size": [40, 40]}, "image": "💕"},
        {"name": "Bed", "rect": {"size": [200, 200], "pos": [-200, -200]}, "collider": true}]})");
    auto* cat = Get<game::TriggerCat>("Cat");
    Down(0, Px(200, 300));  // nothing under this finger
    Frame();
    cat->Drag();
    EXPECT_EQ(LogCount("Ray cat"), 0);
    Up(0, Px(200, 300));
    Frame();
    Down(0, Px(-200, -200));
    Frame();
    cat->Drag();
    EXPECT_EQ(LogCount("Ray cat"), 1);
    std::vector<fw::Node*> copies;
    engine.Root()->FindAllDeep("Hearts", copies);
    ASSERT_EQ(copies.size(), 2u);
    fw::Node* copy = copies[0]->Parent() == engine.Root() ? copies[0] : copies[1];
    EXPECT_EQ(copy->Parent(), engine.Root());
    EXPECT_NEAR(copy->Position().x, Find("Cat")->Position().x, 1e-4f);
    EXPECT_NEAR(copy->Rotation(), 15, 1e-3f);
    Move(0, Px(-150, -200));  // a moving finger is no longer a beginning touch
    Frame();
    cat->Drag();
    EXPECT_EQ(LogCount("Ray cat"), 1);
}

// --- GameDraw ---------------------------------------------------------------------------------

TEST_F(TriggerTest, GameDrawBoxIncludesItsBounds) {
    const struct {
        Vec3 p;
        bool in;
    } cases[] = {{{-113, -90, 0}, true}, {{272, 450, 0}, true},  {{0, 0, 0}, true},
                 {{-113.01f, 0, 0}, false}, {{272.01f, 0, 0}, false}, {{0, -90.01f, 0}, false},
                 {{0, 450.01f, 0}, false}};
    for (auto& c : cases) EXPECT_EQ(game::GameDraw::InBox(c.p), c.in) << c.p.x << "," << c.p.y;
}

TEST_F(TriggerTest, GameDrawAddsPointsInsideItsBoxAndStartsANewLineOnEachPress) {
    Build(R"({"name": "Level", "rect": {"size": [720, 1280]},
        "line": {"width": 8},
        "components": [{"type": "GameDraw", "Obj": "Level/Pen"}],
        "children": [{"name": "Pen", "rect": {"size": [40, 40], "pos": [50, 50]}}]})");
    auto* draw = Get<game::GameDraw>("Level");
    auto* line = Get<fw::LineDrawer>("Level");
    fw::Node* pen = Find("Pen");
    // Drawing not enabled yet: the pen stays.
    Slide(Px(0, 100), {100, 0}, 4);
    EXPECT_EQ(pen->localPosition, Vec3(50, 50, 0));
    EXPECT_EQ(line->PointCount(), 0);

    draw->Draws();
    Down(0, Px(0, 100));
    Frame();
    for (int i = 1; i <= 3; ++i) {  // inside
        Move(0, Px(20.f * i, 100));
        Frame();
    }
    const int inside = line->PointCount();
    EXPECT_GE(inside, 3);
    EXPECT_EQ(static_cast<int>(draw->pointsList.size()), inside);
    EXPECT_NEAR(pen->localPosition.x, 60, 1e-3f);
    Move(0, Px(350, 100));  // outside: the pen moves, no point
    Frame(2);
    EXPECT_NEAR(pen->localPosition.x, 350, 1e-3f);
    EXPECT_EQ(line->PointCount(), inside);
    Move(0, Px(100, 100));  // back inside: the same line goes on
    Frame();
    EXPECT_EQ(line->PointCount(), inside + 1);
    EXPECT_GT(draw->t, 0);
    Up(0, Px(100, 100));
    Frame();

    Down(0, Px(-50, 0));  // a new press: a new line
    Frame();
    EXPECT_EQ(line->PointCount(), 1);
    Up(0, Px(-50, 0));
    Frame();
    draw->ExitDraws();
    EXPECT_EQ(pen->localPosition, Vec3(50, 50, 0));
}

// --- the gallery -----------------------------------------------------------------------------

TEST(TriggerTestGallery, PlaysHeadlessThroughItsScript) {
    std::string out;
    EXPECT_EQ(PlayGallery("Triggers", &out), 0) << out;
}

}  // namespace
}  // namespace behaviour_test
