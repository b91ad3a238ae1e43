// The list of level scripts and the family rules that read their constants from templates.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "early_levels/Lv30_Swipe.h"
#include "levels/component/ReportWinLevel.h"
#include "levels/item_drop/ItemDropLevel.h"
#include "levels/slide/SlideRevealLevel.h"
#include "levels/swipe/RopeCutLevel.h"
#include "levels/swipe/SwipeReplaceLevel.h"
#include "levels/swipe/SwipeReportLevel.h"
#include "levels/swipe/SwipeTurnLevel.h"
#include "levels/target_drop/TargetDropLevel.h"
#include "levels/tap/TapCountLevel.h"
#include "levels/touch/PinchScaleLevel.h"
#include "levels/touch/PinchThenDragLevel.h"
#include "levels/touch/ProbeSwipeLevel.h"
#include "levels/touch/ZoomSoundLevel.h"
#include "platform/audio/AudioLog.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRelay.h"
#include "platform/physics/Physics2D.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/behaviours/BehaviourFixture.h"

namespace {

// Level 14 and 36..300 have scripts; no other Level_<n> class exists, and each of those
// templates puts its own class on its root (a template naming an unknown class fails the
// asset check; a second registration of one name aborts at start-up).
TEST(LevelList, EveryScriptedLevelIsRegisteredAndItsTemplateUsesIt) {
    std::set<int> want{14};
    for (int n = 36; n <= 300; ++n) want.insert(n);
    std::set<int> registered;
    static const std::regex name("Level_([0-9]+)");
    for (const std::string& c : fw::Registry::Get().Names()) {
        std::smatch m;
        if (std::regex_match(c, m, name)) registered.insert(std::stoi(m[1]));
    }
    EXPECT_EQ(registered, want);
    for (int n : want) {
        const std::string cls = "Level_" + std::to_string(n);
        std::ifstream f(fw::Resources::FilePath("Levels/" + cls));
        nlohmann::json j = nlohmann::json::parse(f, nullptr, false);
        ASSERT_TRUE(j.is_object()) << cls;
        bool found = false;
        for (auto& c : j.value("components", nlohmann::json::array()))
            found |= c.value("type", "") == cls;
        EXPECT_TRUE(found) << cls << "'s template does not put " << cls << " on its root";
    }
}

class FamilyRule : public behaviour_test::BehaviourFixture {
protected:
    // Builds level n's template and returns its script component.
    template <class T>
    T* Level(int n) {
        fw::Node* root = Build(R"({"use": "Levels/Level_)" + std::to_string(n) + R"("})");
        return root ? root->GetComponent<T>() : nullptr;
    }
};

// The item-drop rule reads the reach of the target from the template: Level_97's generous
// 1.2 takes a drop 1 world unit away, the common 0.86 of Level_88 does not.
TEST_F(FamilyRule, ItemDropReachComesFromTheTemplate) {
    for (auto [n, solved] : {std::pair{97, true}, std::pair{88, false}}) {
        auto* level = Level<game::ItemDropLevel>(n);
        ASSERT_TRUE(level) << n;
        Frame();
        level->Item->SetPosition(level->Pos->Position() + fw::Vec3{1, 0, 0});
        level->EndDrag();
        EXPECT_EQ(level->boolItem, solved) << "Level_" << n;
    }
}

// The rest of the item-drop rule's template fields, each on a level that needs it: the drop
// test (`away`: 281 is solved only well off its cage), the reach (300's 1.8), the item that
// `stays` in place, the nodes of `hideOnWin` and of `showOnWin`.
TEST_F(FamilyRule, ItemDropOutcomeComesFromTheTemplate) {
    struct Row {
        int level;
        float offset;      // drop distance from Pos, world units
        bool solved;
        bool itemShown;    // after the drop
        const char* hidden;  // a node of hideOnWin, hidden once solved (or null)
    };
    for (const Row& row : {Row{281, 0.f, false, true, nullptr}, Row{281, 2.f, true, true, "Obj"},
                           Row{300, 1.5f, true, true, "Obj"}, Row{270, 0.f, true, true, "Obj"},
                           Row{284, 0.f, true, false, "nc"}}) {
        auto* level = Level<game::ItemDropLevel>(row.level);
        ASSERT_TRUE(level) << row.level;
        Frame();
        level->Item->SetPosition(level->Pos->Position() + fw::Vec3{row.offset, 0, 0});
        level->EndDrag();
        EXPECT_EQ(level->boolItem, row.solved) << "Level_" << row.level;
        EXPECT_EQ(level->Item->ActiveSelf(), row.itemShown) << "Level_" << row.level;
        if (row.hidden) {
            fw::Node* n = level->node()->Find(std::string("Before/") + row.hidden);
            ASSERT_TRUE(n) << row.hidden;
            EXPECT_FALSE(n->ActiveSelf()) << "Level_" << row.level << " " << row.hidden;
        }
    }
    // `showOnWin`: 287's cheer shows besides the painted picture (Item1).
    auto* level = Level<game::ItemDropLevel>(287);
    ASSERT_TRUE(level);
    Frame();
    fw::Node* cheer = level->node()->Find("Before/Obj1");
    ASSERT_TRUE(cheer);
    EXPECT_FALSE(cheer->ActiveSelf());
    level->Item->SetPosition(level->Pos->Position());
    level->EndDrag();
    EXPECT_TRUE(level->boolItem);
    EXPECT_TRUE(level->Item1->ActiveSelf());
    EXPECT_TRUE(cheer->ActiveSelf());
}

// The carried item's angles (`carryEuler`) and parents (`carryParent`, `itemHome`), and the
// decoys' own homes (`decoyHomes`), read from the template.
TEST_F(FamilyRule, ItemDropCarryComesFromTheTemplate) {
    for (auto [n, z] : {std::pair{267, 75.f}, std::pair{261, -75.f}}) {
        auto* level = Level<game::ItemDropLevel>(n);
        ASSERT_TRUE(level) << n;
        Frame();
        level->DragItem();
        EXPECT_FLOAT_EQ(level->Item->localEuler.z, z) << "Level_" << n;
    }
    auto* level = Level<game::ItemDropLevel>(261);
    Frame();
    fw::Node* before = level->node()->Find("Before");
    level->DragItem();
    EXPECT_EQ(level->Item->Parent(), before->Find("ParentItem"));
    level->Item->SetPosition(level->Pos->Position() + fw::Vec3{3, 0, 0});
    level->EndDrag();
    EXPECT_EQ(level->Item->Parent(), before->Find("ParentItem1"));
    EXPECT_FLOAT_EQ(level->Item->localEuler.z, 0.f);
    level->DragDecoy(1);
    level->EndDragDecoy(1);
    EXPECT_EQ(level->decoys[1]->Parent(), before->Find("ParentItem2"));
}

// The item that tips near its target (`tipRadius`, `tipAngle`: 217's honey pot tips to 120
// degrees over the pancakes, stands up again away from them) and the drop judged while the
// finger is still down (`whileHeld`: 99's fish is in the bowl before it is let go; 217's pot
// is not). The finger is held where the item is to be, the drag event then follows it.
TEST_F(FamilyRule, ItemDropTipAndHeldJudgeComeFromTheTemplate) {
    struct Row {
        int level;
        bool near;          // finger over Pos, else well away from it
        float z;            // the item's angle about z after the drag event, degrees
        bool solvedHeld;    // solved by the drag event alone
    };
    for (const Row& row : {Row{217, true, 120.f, false}, Row{217, false, 0.f, false},
                           Row{99, true, 0.f, true}, Row{99, false, 0.f, false}}) {
        auto* level = Level<game::ItemDropLevel>(row.level);
        ASSERT_TRUE(level) << row.level;
        Frame();
        level->Item->localEuler = {0, 0, 33};
        const fw::Vec2 at = ScreenOf(level->Pos) + fw::Vec2{row.near ? 0.f : 400.f, 0};
        Down(0, at);
        Frame();
        level->DragItem();
        if (row.level == 217)
            EXPECT_FLOAT_EQ(level->Item->localEuler.z, row.z) << "near " << row.near;
        EXPECT_EQ(level->boolItem, row.solvedHeld) << "Level_" << row.level << " near " << row.near;
        Up(0, at);
        Frame();
    }
}

// The target-drop rule reads its reach (`offset`: 243's 0.6 misses a drop 0.7 away, 276's
// 0.75 takes it), its drop test (`above`: 248's kite flies anywhere high enough) and the
// node it carries along (`carried`) from the template.
TEST_F(FamilyRule, TargetDropRuleComesFromTheTemplate) {
    struct Row {
        int level;
        fw::Vec3 offset;  // drop point from the target, world units
        bool solved;
    };
    for (const Row& row : {Row{243, {0.7f, 0, 0}, false}, Row{276, {0.7f, 0, 0}, true},
                           Row{248, {3, 2, 0}, true}}) {
        auto* level = Level<game::TargetDropLevel>(row.level);
        ASSERT_TRUE(level) << row.level;
        Frame();
        level->objDrag->SetPosition(level->target->Position() + row.offset);
        level->EndDrag();
        EXPECT_EQ(level->won, row.solved) << "Level_" << row.level;
        if (!row.solved) {
            ASSERT_TRUE(level->carried) << row.level;
            EXPECT_EQ(level->carried->localPosition, level->objDrag->localPosition);
        }
    }
}

// The pinch rule reads its gesture from the template: Level_264 grows, Level_269 shrinks.
TEST_F(FamilyRule, PinchGestureComesFromTheTemplate) {
    EXPECT_TRUE(Level<game::PinchScaleLevel>(264)->grow);
    EXPECT_FALSE(Level<game::PinchScaleLevel>(269)->grow);
}

// The component rule's step report acts on the nodes its template names: Level_232 swaps the
// dark room for the lit one, Level_142 only hides the melting ice cream, Level_71 locks the
// chick's relay.
TEST_F(FamilyRule, ComponentReportActsOnTheTemplatesNodes) {
    struct Row { int n; const char* hidden; const char* shown; const char* locked; };
    for (Row row : {Row{232, "Scenery/objBefore", "Scenery/objAfter", nullptr},
                    Row{142, "Before/before", nullptr, nullptr},
                    Row{71, nullptr, nullptr, "Before/Ground/Chick"}}) {
        auto* level = Level<game::ReportWinLevel>(row.n);
        ASSERT_TRUE(level) << row.n;
        fw::Node* root = level->node();
        fw::PointerRelay* relay =
            row.locked ? root->Find(row.locked)->GetComponent<fw::PointerRelay>() : nullptr;
        if (relay) EXPECT_TRUE(relay->enabled()) << row.n;
        level->OnUpdate();
        if (row.hidden) EXPECT_FALSE(root->Find(row.hidden)->ActiveSelf()) << row.n;
        if (row.shown) EXPECT_TRUE(root->Find(row.shown)->ActiveSelf()) << row.n;
        if (relay) EXPECT_FALSE(relay->enabled()) << row.n;
    }
}

// The component rule's decoys come from the template: dragged, the cookie of Level_236, the
// flowerpot of Level_278 (lifted above the scene) and the banana of Level_73 (its drag hides
// the hint) follow the finger and, let go, go back to where they were.
TEST_F(FamilyRule, ComponentDecoysComeFromTheTemplate) {
    struct Row { int n; const char* decoy; const char* layer; bool hidesHint; };
    for (Row row : {Row{236, "Before/objDrag", "", false}, Row{278, "Before/objDrag", "UI", false},
                    Row{73, "Before/Shelf/objDrag1", "", true}}) {
        auto* level = Level<game::ReportWinLevel>(row.n);
        ASSERT_TRUE(level) << row.n;
        fw::Node* decoy = level->node()->Find(row.decoy);
        const fw::Vec3 home = decoy->localPosition;
        level->UseHint();
        Slide(ScreenOf(decoy), {120, 0}, 8, false);
        EXPECT_GT(decoy->localPosition.x, home.x + 50) << row.n;
        EXPECT_EQ(level->IsHintShown(), !row.hidesHint) << row.n;
        if (*row.layer) EXPECT_EQ(decoy->GetComponent<fw::Canvas>()->sortingLayer, row.layer) << row.n;
        Up(0, ScreenOf(decoy));
        Frame();
        EXPECT_EQ(decoy->localPosition, home) << row.n;
        if (*row.layer) EXPECT_EQ(decoy->GetComponent<fw::Canvas>()->sortingLayer, "Default") << row.n;
    }
}

// The rope-cut rule cuts on a quick stroke only, and reads what the cut does from the
// template: Level_190's bucket starts to fall, Level_291's slide detector stops, Level_70
// does neither; Level_297's saw (its second
// decoy) held switches the string's link off and no slide cuts it until it is let go.
class RopeCutRule : public FamilyRule {
protected:
    static fw::Node* LinkUnder(fw::Node* n) {
        if (n->tag == "link") return n;
        for (auto& c : n->Children())
            if (fw::Node* l = LinkUnder(c.get())) return l;
        return nullptr;
    }
    // A stroke across the rope's link (the node tagged "link" under the level): a quick one
    // (60 px a frame: a flick) or a slow one (10 px a frame: a finger carried over it), across
    // the piece's longer side.
    void SlideAcrossLink(game::RopeCutLevel* level, bool quick = true) {
        fw::Node* link = LinkUnder(level->node());
        ASSERT_TRUE(link);
        const fw::Vec2 size = link->GetComponent<fw::RectTransform>()->Size();
        const fw::Vec2 by = size.y >= size.x ? fw::Vec2{120, 0} : fw::Vec2{0, 120};
        Slide(ScreenOf(link) - by * 0.5f, by, quick ? 2 : 12);
    }
};

TEST_F(RopeCutRule, WhatTheCutDoesComesFromTheTemplate) {
    struct Row { int n; bool falls, slideStops; };
    for (Row row : {Row{190, true, false}, Row{291, false, true}, Row{70, false, false}}) {
        auto* level = Level<game::RopeCutLevel>(row.n);
        ASSERT_TRUE(level) << row.n;
        Frame();
        SlideAcrossLink(level, false);
        EXPECT_FALSE(level->_boolItem) << row.n << ": a slow stroke is no slash";
        fw::Node* link = LinkUnder(level->node());
        const fw::Vec2 size = link->GetComponent<fw::RectTransform>()->Size();
        const fw::Vec2 along = size.y >= size.x ? fw::Vec2{0, 120} : fw::Vec2{120, 0};
        Slide(ScreenOf(link) - along * 0.5f, along, 2);
        EXPECT_FALSE(level->_boolItem) << row.n << ": a flick along the rope cuts nothing";
        SlideAcrossLink(level);
        EXPECT_TRUE(level->_boolItem) << row.n;
        auto* slide = level->node()->GetComponent<game::Lv30_Swipe>();
        EXPECT_EQ(!slide->enabled(), row.slideStops) << row.n;
        fw::Rigidbody2D* body = level->fall ? level->fall->GetComponent<fw::Rigidbody2D>() : nullptr;
        EXPECT_EQ(body && body->Type() == fw::BodyType::Dynamic, row.falls) << row.n;
        canvas->Destroy();
        Frame();
    }
}

TEST_F(RopeCutRule, AHeldDecoyTurnsTheCutOff) {
    auto* level = Level<game::RopeCutLevel>(297);
    ASSERT_TRUE(level);
    Frame();
    level->DragDecoy(1);
    EXPECT_FALSE(level->cutCollider->enabled());
    SlideAcrossLink(level);
    EXPECT_FALSE(level->_boolItem);
    level->EndDragDecoy(1);
    EXPECT_TRUE(level->cutCollider->enabled());
    SlideAcrossLink(level);
    EXPECT_TRUE(level->_boolItem);
}

// The swipe-report rule takes the swipe that counts from the template: Level_280's curtain
// opens to the left only, Level_277's cat takes a stroke to the right only.
TEST_F(FamilyRule, SwipeReportDirectionComesFromTheTemplate) {
    struct Row { int n; const char* hit; fw::Vec2 wrong, right; };
    for (Row row : {Row{280, "SwipeHit", {240, 0}, {-240, 0}}, Row{277, "Fur", {-240, 0}, {240, 0}}}) {
        auto* level = Level<game::SwipeReportLevel>(row.n);
        ASSERT_TRUE(level) << row.n;
        Frame();
        const fw::Vec2 on = ScreenOf(Find(row.hit));
        Slide(on, row.wrong, 2);
        Frame();
        EXPECT_FALSE(level->after->ActiveSelf()) << row.n << ": the other way";
        Slide(on, row.right, 2);
        Frame();
        EXPECT_TRUE(level->after->ActiveSelf()) << row.n;
        canvas->Destroy();
        Frame();
    }
}

// The swipe-replace and swipe-turn rules take their direction (and the turn what else it
// shows) from the template: 112 winds down, 149 slides left, 113 turns left, 93 finds the ghost.
TEST_F(FamilyRule, SwipeReplaceAndTurnReadTheirTemplates) {
    EXPECT_EQ(Level<game::SwipeReplaceLevel>(112)->direction, "down");
    EXPECT_EQ(Level<game::SwipeReplaceLevel>(149)->direction, "left");
    EXPECT_EQ(Level<game::SwipeTurnLevel>(113)->direction, "left");
    auto* attic = Level<game::SwipeTurnLevel>(93);
    EXPECT_EQ(attic->direction, "up");
    ASSERT_EQ(attic->hide.size(), 1u);
    ASSERT_EQ(attic->show.size(), 2u);
    EXPECT_EQ(attic->show[1]->name, "Ghost");
}

// The slide rule reads its axis and limits from the template: a finger that runs far off
// in both directions leaves the slid thing at its limit on its own axis, the other
// coordinate untouched, and the grab plays the template's sound.
TEST_F(FamilyRule, SlideAxisLimitsAndSoundComeFromTheTemplate) {
    struct Row { int n; fw::Vec2 towards; bool vertical; float limit; const char* sound; };
    for (const Row& row : {Row{104, {700, 0}, false, -360, "swoosh"},
                           Row{141, {-700, 0}, false, -73, "swoosh"},
                           Row{172, {-700, 0}, false, 130, "swoosh"},
                           Row{133, {-700, 0}, false, -105, "button"},
                           Row{133, {700, 0}, false, 111, "button"},
                           Row{121, {300, -1200}, true, 450, nullptr},
                           Row{121, {300, 1200}, true, 450, nullptr}}) {
        auto* level = Level<game::SlideLevel>(row.n);
        ASSERT_TRUE(level) << row.n;
        Frame();
        fw::AudioLog::Clear();
        const fw::Vec3 before = level->objDrag->localPosition;
        const fw::Vec2 centre{360, 640};
        input->InjectMouseMove(centre);
        Frame();
        level->Drag();
        input->InjectMouseMove(centre + row.towards);
        Frame();
        level->Drag();
        const fw::Vec3 after = level->objDrag->localPosition;
        SCOPED_TRACE("Level_" + std::to_string(row.n));
        if (row.vertical) {
            EXPECT_FLOAT_EQ(after.x, before.x);
            // Up the screen (pixel y falls) the door is free; down it stops at its closed place.
            if (row.towards.y > 0) EXPECT_FLOAT_EQ(after.y, row.limit);
            else EXPECT_GT(after.y, row.limit);
        } else {
            EXPECT_FLOAT_EQ(after.y, before.y);
            EXPECT_FLOAT_EQ(after.x, row.limit);
        }
        if (row.sound) EXPECT_TRUE(fw::AudioLog::Contains(row.sound));
        level->EndDrag();
    }
}

// Solved slides snap onto the target where the template says so, hide its "winHide"
// nodes, and the reveal rule's tap hides and shows its own lists.
TEST_F(FamilyRule, SlideWinStepsComeFromTheTemplate) {
    struct Row { int n; bool snap; const char* hidden; const char* shown; };
    for (const Row& row : {Row{172, true, nullptr, nullptr}, Row{128, false, nullptr, nullptr},
                           Row{121, false, "before", nullptr},
                           Row{104, true, nullptr, "lighting"},
                           Row{141, true, "objBefore", "objAfter"}}) {
        auto* level = Level<game::SlideLevel>(row.n);
        ASSERT_TRUE(level) << row.n;
        Frame();
        SCOPED_TRACE("Level_" + std::to_string(row.n));
        const fw::Vec3 near = level->target->localPosition + fw::Vec3{1, 1, 0};
        level->objDrag->localPosition = near;
        level->EndDrag();
        const fw::Vec3 want = row.snap ? level->target->localPosition : near;
        EXPECT_FLOAT_EQ(level->objDrag->localPosition.x, want.x);
        EXPECT_FLOAT_EQ(level->objDrag->localPosition.y, want.y);
        if (auto* reveal = dynamic_cast<game::SlideRevealLevel*>(level)) reveal->Tap();
        if (row.hidden) EXPECT_FALSE(Find(row.hidden)->ActiveSelf());
        if (row.shown) EXPECT_TRUE(Find(row.shown)->ActiveSelf());
    }
}

// The other touch rules read what their walkthroughs cannot see: whether the stroked probe turns
// round (175) or goes (132), whether the win or the press hides the hint, the press sound and
// when it starts, and the shadow that follows the zoom (244).
TEST_F(FamilyRule, TouchRulesReadTheirTemplates) {
    EXPECT_TRUE(Level<game::ProbeSwipeLevel>(175)->turn);
    EXPECT_FALSE(Level<game::ProbeSwipeLevel>(132)->turn);
    EXPECT_FALSE(Level<game::ProbeSwipeLevel>(152)->hideHint);
    EXPECT_TRUE(Level<game::ProbeSwipeLevel>(153)->hideHint);
    EXPECT_EQ(Level<game::ProbeSwipeLevel>(153)->directions,
              (std::vector<std::string>{"right", "left"}));
    for (auto [n, grow, pressHides] : {std::tuple{41, true, false}, std::tuple{197, false, true}}) {
        auto* level = Level<game::PinchThenDragLevel>(n);
        ASSERT_TRUE(level) << n;
        EXPECT_EQ(level->grow, grow) << n;
        EXPECT_EQ(level->pressHidesHint, pressHides) << n;
    }
    EXPECT_TRUE(Level<game::ZoomSoundLevel>(275)->audioClip);
    EXPECT_FALSE(Level<game::ZoomSoundLevel>(43)->audioClip);
    EXPECT_TRUE(Level<game::ZoomSoundLevel>(43)->twoFingers);
    EXPECT_FALSE(Level<game::ZoomSoundLevel>(275)->twoFingers);
    EXPECT_TRUE(Level<game::ZoomSoundLevel>(244)->follower);
    EXPECT_FALSE(Level<game::ZoomSoundLevel>(275)->follower);
}

// The touch levels that keep their own swipe tracker read its dead zone from the template
// (canvas units; a shorter move decides nothing): read back through the script's field list.
TEST_F(FamilyRule, TrackerDeadZonesComeFromTheTemplates) {
    struct FloatField : fw::Reflector {
        const char* want;
        float value = -1;
        explicit FloatField(const char* w) : want(w) {}
        void OnField(fw::FieldInfo& f) override {
            if (f.kind == fw::FieldKind::Float && std::string(f.name) == want)
                value = *static_cast<float*>(f.ptr);
        }
    };
    for (auto [n, minLength] : {std::pair{134, 60.f}, std::pair{168, 90.f}, std::pair{266, 140.f},
                                std::pair{268, 70.f}}) {
        auto* level = Level<game::Level>(n);
        ASSERT_TRUE(level) << n;
        FloatField read("minLength");
        level->Reflect(read);
        EXPECT_EQ(read.value, minLength) << "Level_" << n;
    }
}

// The tap-count rule reads from the template how many taps solve the level and what the last
// one shows, hides and locks: one tap is not yet the end of 138's three or 146's two.
TEST_F(FamilyRule, TapCountAndOutcomeComeFromTheTemplate) {
    struct Row { int level, taps; const char* shownAtEnd; const char* hiddenAtEnd; bool locks; };
    for (auto row : {Row{138, 3, "Before/Sum", "Before/Image", false}, Row{146, 2, "Before/Cord1", "Before/Cord", false},
                     Row{159, 3, "Before/Item2", nullptr, false}, Row{288, 1, "Before/TV/Item1", "Before/Item2", false},
                     Row{123, 1, "Before/doorGameOpen", "Before/btnDoorGame", true}}) {
        auto* level = Level<game::TapCountLevel>(row.level);
        ASSERT_TRUE(level) << row.level;
        Frame();
        fw::Node* root = level->node();
        fw::Node* shown = root->Find(row.shownAtEnd);
        fw::Node* hidden = row.hiddenAtEnd ? root->Find(row.hiddenAtEnd) : nullptr;
        ASSERT_TRUE(shown) << row.level;
        for (int t = 1; t <= row.taps; ++t) {
            EXPECT_EQ(shown->ActiveSelf(), false) << "Level_" << row.level << " before tap " << t;
            if (hidden) EXPECT_EQ(hidden->ActiveSelf(), true) << "Level_" << row.level << " before tap " << t;
            level->TapItem();
        }
        EXPECT_TRUE(shown->ActiveSelf()) << "Level_" << row.level;
        if (hidden) EXPECT_FALSE(hidden->ActiveSelf()) << "Level_" << row.level;
        if (row.locks) EXPECT_FALSE(hidden->GetComponent<fw::Button>()->interactable) << row.level;
    }
}

// hintEachTap: 62's first press already takes the hint away; 138's first of three leaves it.
TEST_F(FamilyRule, TapCountHidesTheHintWhenTheTemplateSays) {
    for (auto [n, hidden] : {std::pair{62, true}, std::pair{138, false}}) {
        auto* level = Level<game::TapCountLevel>(n);
        ASSERT_TRUE(level && level->hint) << n;
        Frame();
        level->hint->SetActive(true);
        level->TapItem();
        EXPECT_EQ(!level->hint->ActiveSelf(), hidden) << "Level_" << n;
    }
}

// delay: 118's lid pops open half a second after the third shake, 95's book gives way after
// 0.3 s; neither at the tap itself.
TEST_F(FamilyRule, TapCountSwapsAfterTheTemplatesDelay) {
    for (auto [n, after] : {std::pair{118, "Before/Recycle1"}, std::pair{95, "Before/Book1"}}) {
        auto* level = Level<game::TapCountLevel>(n);
        ASSERT_TRUE(level) << n;
        Frame();
        fw::Node* shown = level->node()->Find(after);
        ASSERT_TRUE(shown) << n;
        for (int t = 0; t < 3; ++t) level->TapItem();
        Frame();
        EXPECT_FALSE(shown->ActiveSelf()) << "Level_" << n << " swapped at the tap";
        RunFor(0.6f);
        EXPECT_TRUE(shown->ActiveSelf()) << "Level_" << n;
    }
}

}  // namespace
