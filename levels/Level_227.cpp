/*
 * Start fills decoys_ with the three wrong keys, and both drag handlers look up the dragged node
 * there through Find. While a drag lasts the picture sits under parentAfter; the release puts it
 * back under parentBefore. Winning takes another path, through a step report to OnUpdate.
 */
#include "levels/Level_227.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_227);

void Level_227::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("objDrag3", objDrag3);
    r.field("obj1", obj1);
    r.field("obj2", obj2);
    r.field("obj3", obj3);
    r.field("parentBefore", parentBefore);
    r.field("parentAfter", parentAfter);
    r.handler("DragItem", &Level_227::DragItem);
    r.handler("EndDrag", &Level_227::EndDrag);
}

void Level_227::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"objDrag3", &objDrag3},
                       {"obj1", &obj1},
                       {"obj2", &obj2},
                       {"obj3", &obj3},
                       {"parentBefore", &parentBefore},
                       {"parentAfter", &parentAfter}});
}

void Level_227::Start() {
    fw::Node* handles[3] = {objDrag1, objDrag2, objDrag3};
    fw::Node* carried[3] = {obj1, obj2, obj3};
    // An unset handle still takes a slot; Find skips it.
    for (int i = 0; i < 3; ++i)
        decoys_[i] = {handles[i], carried[i], idiom::DefaultPosition(handles[i])};
}

void Level_227::OnUpdate() {
    Level::OnUpdate();
    // Locking comes before the win check and outside the Live test, so it happens on every report.
    idiom::LockRelay(objDrag1);
    idiom::LockRelay(objDrag2);
    idiom::LockRelay(objDrag3);
    if (idiom::Live(this)) idiom::WinCheck();
}

const Level_227::Decoy* Level_227::Find(const fw::Node* node) const {
    if (!node) return nullptr;
    for (const Decoy& d : decoys_)
        if (d.handle && d.handle->name == node->name) return &d;
    return nullptr;
}

void Level_227::DragItem(fw::Node* node) {
    idiom::FollowZ(node);
    const Decoy* d = Find(node);
    if (!d || !d->carried) return;
    // FollowZ has already moved the handle, and Carry comes after the new parent is set, so the
    // picture is placed while under parentAfter.
    d->carried->SetParent(parentAfter.get());
    idiom::Carry(d->carried, node);
}

void Level_227::EndDrag(fw::Node* node) {
    // The fail cue plays even for a node Find does not know.
    idiom::PlayFail();
    const Decoy* d = Find(node);
    if (!d) return;
    if (d->carried) d->carried->SetParent(parentBefore.get());
    idiom::SnapBack(node, d->home);
    // Carry follows SnapBack so that the picture goes with the returned handle, not with the spot
    // where the finger let go.
    idiom::Carry(d->carried, node);
}

}  // namespace game
