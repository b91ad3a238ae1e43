/*
 * Hosts one winning action, the rub with Item1, among props that have no effect on the win. Start
 * stores the home positions and clears the counters. DragItem1 counts strokes in k1 and EndDrag1
 * judges them on release, so the win comes when the cloth is let go, not on the last stroke. Once
 * boolItem is set, each drag and tap handler returns at once and the scene stays as it was.
 */
#include "levels/Level_120.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_120);

void Level_120::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item1", Item1);
    r.field("Item", Item);
    r.field("Bow", Bow);
    r.field("Bow1", Bow1);
    r.field("Parent", Parent);
    r.field("Parent1", Parent1);
    r.field("Fridge1", Fridge1);
    r.field("Fridge2", Fridge2);
    r.field("Fridge3", Fridge3);
    r.field("Fridge4", Fridge4);
    r.field("audioClip", audioClip);
    r.handler("DragItem1", &Level_120::DragItem1);
    r.handler("EndDrag1", &Level_120::EndDrag1);
    r.handler("DragItem", &Level_120::DragItem);
    r.handler("EndDrag", &Level_120::EndDrag);
    r.handler("DragBow", &Level_120::DragBow);
    r.handler("EndDragBow", &Level_120::EndDragBow);
    r.handler("Tap_Bow", &Level_120::Tap_Bow);
    r.handler("TapFridge1", &Level_120::TapFridge1);
    r.handler("TapFridge2", &Level_120::TapFridge2);
    r.handler("TapFridge3", &Level_120::TapFridge3);
    r.handler("TapFridge4", &Level_120::TapFridge4);
}

void Level_120::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item1", &Item1},
                       {"Item", &Item},
                       {"Bow", &Bow},
                       {"Bow1", &Bow1},
                       {"Parent", &Parent},
                       {"Parent1", &Parent1},
                       {"Fridge1", &Fridge1},
                       {"Fridge2", &Fridge2},
                       {"Fridge3", &Fridge3},
                       {"Fridge4", &Fridge4}});
}

void Level_120::Start() {
    v = Item->localPosition;
    v1 = Item1->localPosition;
    v2 = Bow1->localPosition;
    k = 0;
    k1 = 0;
    boolItem = false;
}

// Every drag event with the finger over the lamp is one stroke; elsewhere the cloth stays.
void Level_120::DragItem1() {
    if (boolItem) return;
    const fw::Vec3 p = idiom::PointerWorld();
    // Both edges count: x = -0.2 and x = 0.5 are strokes, x = 0.6 is not. Leaving the band keeps
    // the count so far.
    if (p.x < kBandMinX || p.x > kBandMaxX) return;
    Item1->SetPosition({p.x, kRubY, 0});
    ++k1;
}

void Level_120::EndDrag1() {
    if (boolItem) return;
    Item1->localPosition = v1;
    // A release after 19 strokes fails and starts over from 0; 20 or more wins.
    if (k1 >= kStrokes) {
        boolItem = true;
        HideHint();
        idiom::WinCheck();
    } else {
        k1 = 0;
        idiom::PlayFail();
    }
}

void Level_120::DragItem() {
    if (boolItem) return;
    idiom::Follow(Item);
}

void Level_120::EndDrag() {
    if (boolItem) return;
    idiom::PlayFail();
    Item->localPosition = v;
}

void Level_120::DragBow() {
    if (boolItem) return;
    idiom::FollowUnder(Bow1, Parent1);
}

// The ribbon springs back onto the gift without a sound.
void Level_120::EndDragBow() {
    if (boolItem) return;
    // The parent comes first: v2 is a local position, meaningful only under the parent it was read
    // in.
    idiom::GoHome(Bow1, Parent);
    Bow1->localPosition = v2;
}

void Level_120::Tap_Bow() {
    if (boolItem) return;
    idiom::PlayTap();
    ++k;
    idiom::Shake(Bow, idiom::Escalate(k, {2, 3, 5}));
}

// Opens the top door and shuts the bottom one: Fridge2 and Fridge3 show, Fridge1 and Fridge4 go.
// TapFridge3 does the mirror image.
void Level_120::TapFridge1() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    idiom::Hide(Fridge1);
    idiom::ShowAll({Fridge2, Fridge3});
    idiom::Hide(Fridge4);
}

// Shuts the top door only; the bottom one was already shut when the top one opened.
void Level_120::TapFridge2() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    idiom::Show(Fridge1);
    idiom::Hide(Fridge2);
}

void Level_120::TapFridge3() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    idiom::Show(Fridge1);
    idiom::HideAll({Fridge2, Fridge3});
    idiom::Show(Fridge4);
}

void Level_120::TapFridge4() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    idiom::Show(Fridge3);
    idiom::Hide(Fridge4);
}

}  // namespace game
