/*
 * Enforces a fixed order by locking relays: just one of the three covers can be dragged at a time,
 * and taking it off unlocks the next. Each removal sends a report, and OnUpdate counts these in k
 * until the win. The two decoys share the homes list but have no way to report.
 */
#include "levels/Level_202.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_202);

void Level_202::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("objDrag3", objDrag3);
    r.field("objDragOther1", objDragOther1);
    r.field("objDragOther2", objDragOther2);
    r.field("Sun", Sun);
    r.field("hint1", hint1);
    r.field("hint2", hint2);
    r.field("hint3", hint3);
    r.handler("DragItem", &Level_202::DragItem);
    r.handler("EndDrag", &Level_202::EndDrag);
    r.handler("DragItemOther", &Level_202::DragItemOther);
    r.handler("EndDragOther", &Level_202::EndDragOther);
}

void Level_202::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"objDrag3", &objDrag3},
                       {"objDragOther1", &objDragOther1},
                       {"objDragOther2", &objDragOther2},
                       {"Sun", &Sun},
                       {"hint1", &hint1},
                       {"hint2", &hint2},
                       {"hint3", &hint3}});
}

void Level_202::Start() {
    homes_.Add({objDrag1, objDrag2, objDrag3, objDragOther1, objDragOther2});
    // objDrag3 is left unlocked, which makes it the only possible first move.
    idiom::LockRelay(objDrag1);
    idiom::LockRelay(objDrag2);
    k = 0;
}

void Level_202::OnUpdate() {
    Level::OnUpdate();
    // Runs once per report, not per frame. Testing for exactly 3 means that a further report could
    // not trigger the win again.
    if (++k == 3) {
        HideHint();
        idiom::WinCheck();
    }
}

void Level_202::DragItem(fw::Node* node) { idiom::FollowZ(node); }

void Level_202::EndDrag(fw::Node* node) {
    if (!node) return;
    // With the limit at 90, a release 60 from the Sun sends the piece home, while one at 120 takes
    // it off.
    if (!idiom::Passes(idiom::Drop::Beyond, idiom::LocalDistance(node, Sun), kAwayDistance)) {
        homes_.Miss(node);
        return;
    }
    // Locking the removed piece keeps it from being dragged and reported twice, which would bring
    // k to 3 too early. A full run is objDrag3 for k = 1, objDrag2 for k = 2, then objDrag1 for k
    // = 3.
    idiom::LockRelay(node);
    if (node == objDrag3.get()) {
        idiom::UnlockRelay(objDrag2);
        idiom::Report(this);
        idiom::Replace(hint1, hint2);
    } else if (node == objDrag2.get()) {
        idiom::UnlockRelay(objDrag1);
        idiom::Report(this);
        idiom::Replace(hint2, hint3);
    } else if (node == objDrag1.get()) {
        idiom::Report(this);
    }
}

void Level_202::DragItemOther(fw::Node* node) {
    HideHint();
    idiom::FollowZ(node);
}

void Level_202::EndDragOther(fw::Node* node) { homes_.Miss(node); }

}  // namespace game
