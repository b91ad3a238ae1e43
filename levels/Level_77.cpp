/*
 * The same item can succeed in two ways: DragItem tests a tight radius while it moves, and EndDrag
 * tests the template's wider one on release. Success during the drag sets isWin, which silences
 * both handlers from then on. OnUpdate swaps the test pictures and runs the win check.
 */
#include "levels/Level_77.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_77);

void Level_77::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("testBefore", testBefore);
    r.field("testAfter", testAfter);
    r.field("offset", offset);
    r.field("rotationZ", rotationZ);
    r.field("isPosVZero", isPosVZero);
    r.handler("DragItem", &Level_77::DragItem);
    r.handler("EndDrag", &Level_77::EndDrag);
}

void Level_77::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"target", &target},
                       {"testBefore", &testBefore},
                       {"testAfter", &testAfter}});
}

void Level_77::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    isWin = false;
}

void Level_77::OnUpdate() {
    Level::OnUpdate();
    idiom::Replace(testBefore, testAfter);
    idiom::WinCheck();
}

void Level_77::DragItem() {
    if (isWin) return;
    HideHint();
    idiom::FollowZ(objDrag, rotationZ);
    // With the default offset, an item 0.7 away is outside kDragRadius (0.5) and keeps following,
    // yet letting go there succeeds because 0.7 is within 0.86.
    if (!idiom::Dropped(objDrag, target, kDragRadius)) return;
    isWin = true;
    idiom::TargetSuccess(this, {objDrag});
}

void Level_77::EndDrag() {
    // The release that follows a success during the drag must not report it again or send the item
    // home.
    if (isWin) return;
    if (objDrag) objDrag->SetRotation(isPosVZero ? 0.f : rotationZ);
    if (idiom::Dropped(objDrag, target, offset)) {
        idiom::TargetSuccess(this, {objDrag});
        return;
    }
    idiom::Miss(objDrag, posDefault);
}

}  // namespace game
