/*
 * Adds decoy handling on top of TargetSwapLevel, which keeps the swap itself. The wallet is moved
 * and returned without a change of parent. The other four share one handler pair that takes the
 * node: it goes under parentDrag while dragged and under parentEndDragOther afterwards, with its
 * place kept in others_.
 */
#include "levels/Level_235.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_235);

void Level_235::Reflect(fw::Reflector& r) {
    TargetSwapLevel::Reflect(r);
    r.field("wallet", wallet);
    r.field("objDragOther1", objDragOther1);
    r.field("objDragOther2", objDragOther2);
    r.field("objDragOther3", objDragOther3);
    r.field("objDragOther4", objDragOther4);
    r.field("parentEndDragOther", parentEndDragOther);
    r.handler("DragWallet", &Level_235::DragWallet);
    r.handler("EndDragWallet", &Level_235::EndDragWallet);
    r.handler("DragOther", &Level_235::DragOther);
    r.handler("EndDragOther", &Level_235::EndDragOther);
}

void Level_235::Validate(fw::ValidationReport& report) const {
    TargetSwapLevel::Validate(report);
    idiom::Need(report, {{"wallet", &wallet},
                       {"objDragOther1", &objDragOther1},
                       {"objDragOther2", &objDragOther2},
                       {"objDragOther3", &objDragOther3},
                       {"objDragOther4", &objDragOther4},
                       {"parentEndDragOther", &parentEndDragOther}});
}

void Level_235::Start() {
    TargetSwapLevel::Start();
    posWaletDefault = idiom::DefaultPosition(wallet);
    posDefaultOther1 = idiom::DefaultPosition(objDragOther1);
    posDefaultOther2 = idiom::DefaultPosition(objDragOther2);
    posDefaultOther3 = idiom::DefaultPosition(objDragOther3);
    posDefaultOther4 = idiom::DefaultPosition(objDragOther4);
    // Recorded before any drag, so that Miss has the resting places to return to.
    others_.Add({objDragOther1, objDragOther2, objDragOther3, objDragOther4});
}

void Level_235::DragWallet() { idiom::FollowZ(wallet); }

void Level_235::EndDragWallet() { idiom::Miss(wallet, posWaletDefault); }

void Level_235::DragOther(fw::Node* node) { idiom::FollowUnder(node, parentDrag, true); }

void Level_235::EndDragOther(fw::Node* node) {
    // The parent is restored before Miss, because a local position has its meaning only under the
    // parent it was read in.
    idiom::GoHome(node, parentEndDragOther);
    others_.Miss(node);
}

}  // namespace game
