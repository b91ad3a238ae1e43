/*
 * One tap solves the level; the rest serves three decoys that cannot affect the win. A decoy and
 * its fish move as a pair: the drag handlers place the decoy, and Carry then brings along the fish
 * that FishOf finds. Start registers the decoys with homes_, which EndDrag relies on.
 */
#include "levels/Level_222.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_222);

void Level_222::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btn", btn);
    r.field("objBefore", objBefore);
    r.field("objAfter", objAfter);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("objDrag3", objDrag3);
    r.field("fish1", fish1);
    r.field("fish2", fish2);
    r.field("fish3", fish3);
    r.handler("Tap", &Level_222::Tap);
    r.handler("DragItem", &Level_222::DragItem);
    r.handler("EndDrag", &Level_222::EndDrag);
}

void Level_222::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn},
                       {"objBefore", &objBefore},
                       {"objAfter", &objAfter},
                       {"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"objDrag3", &objDrag3},
                       {"fish1", &fish1},
                       {"fish2", &fish2},
                       {"fish3", &fish3}});
}

void Level_222::Start() {
    homes_.Add({objDrag1, objDrag2, objDrag3});
}

// Matches by node identity, so the decoys must be three different nodes; for a node that is none
// of them the result is null.
fw::Node* Level_222::FishOf(const fw::Node* node) const {
    if (node == objDrag1.get()) return fish1;
    if (node == objDrag2.get()) return fish2;
    if (node == objDrag3.get()) return fish3;
    return nullptr;
}

void Level_222::Tap() {
    // Switched off first, so that a second tap does not repeat the swap and the win check.
    idiom::SetButton(btn, false);
    idiom::Replace(objBefore, objAfter);
    HideHint();
    idiom::WinCheck();
}

void Level_222::DragItem(fw::Node* node) {
    idiom::FollowZ(node);
    idiom::Carry(FishOf(node), node);
}

void Level_222::EndDrag(fw::Node* node) {
    homes_.Miss(node);
    // Runs after Miss, so the fish follows the decoy home.
    idiom::Carry(FishOf(node), node);
}

}  // namespace game
