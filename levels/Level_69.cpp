/*
 * Runs one real drag and four decoy drags. DragItem tilts and moves Pepper; EndDrag tests it
 * against Pos, sends it home and then either hands Mc1 and Mc2 to ItemSuccess or plays the fail
 * sound. The tray and glass handlers are thin wrappers over DragDecoy and EndDragDecoy, each
 * supplying its own node, home parent and stored position. Start must run before any drag, since
 * the returns depend on what it records.
 */
#include "levels/Level_69.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_69);

void Level_69::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Pepper", Pepper);
    r.field("Pos", Pos);
    r.field("Mc1", Mc1);
    r.field("Mc2", Mc2);
    r.field("TrayLeft", TrayLeft);
    r.field("TrayRight", TrayRight);
    r.field("Table", Table);
    r.field("GlassLeft", GlassLeft);
    r.field("GlassRight", GlassRight);
    r.field("ParentGlass", ParentGlass);
    r.field("ParentItem", ParentItem);
    r.handler("DragItem", &Level_69::DragItem);
    r.handler("EndDrag", &Level_69::EndDrag);
    r.handler("DragTrayLeft", &Level_69::DragTrayLeft);
    r.handler("EndDragTrayLeft", &Level_69::EndDragTrayLeft);
    r.handler("DragTrayRight", &Level_69::DragTrayRight);
    r.handler("EndDragTrayRight", &Level_69::EndDragTrayRight);
    r.handler("DragGlassLeft", &Level_69::DragGlassLeft);
    r.handler("EndDragGlassLeft", &Level_69::EndDragGlassLeft);
    r.handler("DragGlassRight", &Level_69::DragGlassRight);
    r.handler("EndDragGlassRight", &Level_69::EndDragGlassRight);
}

void Level_69::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Pepper", &Pepper},
                       {"Pos", &Pos},
                       {"Mc1", &Mc1},
                       {"Mc2", &Mc2},
                       {"TrayLeft", &TrayLeft},
                       {"TrayRight", &TrayRight},
                       {"Table", &Table},
                       {"GlassLeft", &GlassLeft},
                       {"GlassRight", &GlassRight},
                       {"ParentGlass", &ParentGlass},
                       {"ParentItem", &ParentItem}});
}

void Level_69::Start() {
    v = idiom::DefaultPosition(Pepper);
    // Pepper is dereferenced directly, so it must be set in the template before Start runs.
    angles = Pepper->localEuler;
    v1 = idiom::DefaultPosition(TrayLeft);
    v2 = idiom::DefaultPosition(TrayRight);
    v3 = idiom::DefaultPosition(GlassLeft);
    v4 = idiom::DefaultPosition(GlassRight);
    boolItem = false;
}

void Level_69::DragItem() {
    if (boolItem) return;
    // Overwrites all three angles, so x and y are lost during the drag and EndDrag has to restore
    // them from the stored copy.
    Pepper->localEuler = {0, 0, kPourAngle};
    idiom::Follow(Pepper);
}

// No done-flag guard: the pepper goes home with its own angles whatever happened before.
void Level_69::EndDrag() {
    // Measured before SnapBack moves the pepper; tested afterwards, it would no longer reflect the
    // point of release. With a reach of 0.68, a release 0.5 units from Pos hits and one 0.9 units
    // away misses.
    const bool hit = idiom::Dropped(Pepper, Pos, kRadius);
    idiom::SnapBack(Pepper, v);
    // x and y come from the stored angles, while z is set to 0 and so removes the 120 degree tilt.
    Pepper->localEuler = {angles.x, angles.y, 0};
    if (hit)
        idiom::ItemSuccess(this, boolItem, {Mc1}, {Mc2});
    else
        idiom::PlayFail();
}

// Puts the decoy under ParentItem while it is dragged, so EndDragDecoy must be given the parent to
// return it to.
void Level_69::DragDecoy(fw::Node* n) {
    if (boolItem) return;
    idiom::FollowUnder(n, ParentItem);
}

// A decoy has no target to test against: each release before the level is done counts as a miss.
void Level_69::EndDragDecoy(fw::Node* n, fw::Node* home, fw::Vec2 def) {
    if (boolItem) return;
    idiom::MissHome(n, home, def);
}

void Level_69::DragTrayLeft() { DragDecoy(TrayLeft); }
// Both trays share Table as home parent and both glasses share ParentGlass, but each item has its
// own stored position.
void Level_69::EndDragTrayLeft() { EndDragDecoy(TrayLeft, Table, v1); }
void Level_69::DragTrayRight() { DragDecoy(TrayRight); }
void Level_69::EndDragTrayRight() { EndDragDecoy(TrayRight, Table, v2); }
void Level_69::DragGlassLeft() { DragDecoy(GlassLeft); }
void Level_69::EndDragGlassLeft() { EndDragDecoy(GlassLeft, ParentGlass, v3); }
void Level_69::DragGlassRight() { DragDecoy(GlassRight); }
void Level_69::EndDragGlassRight() { EndDragDecoy(GlassRight, ParentGlass, v4); }

}  // namespace game
