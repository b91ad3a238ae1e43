#include "levels/Level_235.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_235);

void Level_235::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("target1", target1);
    r.field("target2", target2);
    r.field("parentDrag", parentDrag);
    r.field("parentEndDrag", parentEndDrag);
    r.field("wallet", wallet);
    r.field("objDragOther1", objDragOther1);
    r.field("objDragOther2", objDragOther2);
    r.field("objDragOther3", objDragOther3);
    r.field("objDragOther4", objDragOther4);
    r.field("parentEndDragOther", parentEndDragOther);
    r.handler("DragItem1", &Level_235::DragItem1);
    r.handler("EndDragItem1", &Level_235::EndDragItem1);
    r.handler("DragItem2", &Level_235::DragItem2);
    r.handler("EndDragItem2", &Level_235::EndDragItem2);
    r.handler("DragWallet", &Level_235::DragWallet);
    r.handler("EndDragWallet", &Level_235::EndDragWallet);
    r.handler("DragOther", &Level_235::DragOther);
    r.handler("EndDragOther", &Level_235::EndDragOther);
}

void Level_235::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"target1", &target1},
                       {"target2", &target2},
                       {"parentDrag", &parentDrag},
                       {"parentEndDrag", &parentEndDrag},
                       {"wallet", &wallet},
                       {"objDragOther1", &objDragOther1},
                       {"objDragOther2", &objDragOther2},
                       {"objDragOther3", &objDragOther3},
                       {"objDragOther4", &objDragOther4},
                       {"parentEndDragOther", &parentEndDragOther}});
}

void Level_235::Start() {
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
    posWaletDefault = idiom::DefaultPosition(wallet);
    posDefaultOther1 = idiom::DefaultPosition(objDragOther1);
    posDefaultOther2 = idiom::DefaultPosition(objDragOther2);
    posDefaultOther3 = idiom::DefaultPosition(objDragOther3);
    posDefaultOther4 = idiom::DefaultPosition(objDragOther4);
    others_.Add({objDragOther1, objDragOther2, objDragOther3, objDragOther4});
}

void Level_235::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

void Level_235::DragItem1() { script::FollowUnder(objDrag1, parentDrag, true); }

void Level_235::DragItem2() { script::FollowUnder(objDrag2, parentDrag, true); }

void Level_235::EndDragItem1() { Drop(objDrag1, target1, posDefault1, objDrag2, posDefault2); }

void Level_235::EndDragItem2() { Drop(objDrag2, target2, posDefault2, objDrag1, posDefault1); }

void Level_235::Drop(fw::Node* dropped, fw::Node* target, fw::Vec2 ownDefault, fw::Node* other,
                     fw::Vec2 otherDefault) {
    script::GoHome(dropped, parentEndDrag);
    if (!script::Dropped(dropped, target, kRadius)) {
        script::Miss(dropped, ownDefault);
        return;
    }
    HideHint();
    idiom::LockRelay(objDrag1);
    idiom::LockRelay(objDrag2);
    script::Swap(dropped, otherDefault, other, ownDefault);
    script::Report(this);
}

void Level_235::DragWallet() { script::FollowZ(wallet); }

void Level_235::EndDragWallet() { script::Miss(wallet, posWaletDefault); }

void Level_235::DragOther(fw::Node* node) { script::FollowUnder(node, parentDrag, true); }

void Level_235::EndDragOther(fw::Node* node) {
    script::GoHome(node, parentEndDragOther);
    others_.Miss(node);
}

}  // namespace game
