/*
 * Keeps two independent paths. A drop on the matching target wins directly in EndDrag, whether or
 * not the chain is cut; a report reaches OnUpdate, which swaps the chain and unlocks the dog but
 * never calls WinCheck. Start must lock the dog's relay first for that unlocking to mean anything.
 */
#include "levels/Level_203.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_203);

void Level_203::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("target1", target1);
    r.field("target2", target2);
    r.field("chain", chain);
    r.field("chainBroke", chainBroke);
    r.field("dog", dog);
    r.field("offset", offset);
    r.handler("DragItem", &Level_203::DragItem);
    r.handler("EndDrag", &Level_203::EndDrag);
}

void Level_203::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"target1", &target1},
                       {"target2", &target2},
                       {"chain", &chain},
                       {"chainBroke", &chainBroke},
                       {"dog", &dog}});
}

void Level_203::Start() {
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
    homes_.Add({objDrag1, objDrag2});
    idiom::LockRelay(dog);   // the puppy answers only once it is free
}

// Reports come from the level's components (the cut of the chain); they win nothing.
void Level_203::OnUpdate() {
    Level::OnUpdate();
    idiom::Replace(chain, chainBroke);
    idiom::UnlockRelay(dog);
}

void Level_203::DragItem(fw::Node* node) { idiom::FollowZ(node); }

void Level_203::EndDrag(fw::Node* node) {
    // Each object is tested only against its own target, whichever one was just released. With the
    // default offset of 0.86, objDrag1 let go 0.5 from target1 wins, but at 1.2 it is a miss
    // unless objDrag2 lies on target2.
    if (idiom::Dropped(objDrag1, target1, offset) || idiom::Dropped(objDrag2, target2, offset)) {
        HideHint();
        // There is no solved flag in this class; locking both relays is what stops another drag
        // from winning a second time.
        idiom::LockRelay(objDrag1);
        idiom::LockRelay(objDrag2);
        idiom::WinCheck();
        return;
    }
    homes_.Miss(node);
}

}  // namespace game
