/*
 * Runs a two-stage drag: DragItem watches for objDrag to come within offset of target and latches
 * checkFirst, and EndDragItemWithTarget wins only if that latch is set. Start must run first,
 * since it records the position a release snaps back to and locks the relay that DragItem later
 * unlocks.
 */
#include "levels/Level_57.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

FW_REGISTER(Level_57);

void Level_57::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("lip", lip);
    r.field("lipss", lipss);
    r.field("offset", offset);
    r.field("rotationZ", rotationZ);
    r.field("isPosVZero", isPosVZero);
    r.handler("DragItem", &Level_57::DragItem);
    r.handler("EndDragItemWithTarget", &Level_57::EndDragItemWithTarget);
}

void Level_57::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"target", &target},
                       {"lip", &lip},
                       {"lipss", &lipss}});
    if (lipss && !lipss->GetComponent<fw::Image>()) report.Problem("lipss has no Image");
}

void Level_57::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    check = checkFirst = false;
    idiom::LockRelay(lip);   // the lips answer only once painted
}

void Level_57::DragItem() {
    if (check) return;
    HideHint();
    idiom::FollowZ(objDrag, rotationZ);
    // Tested while dragging, not at release, so a brief pass is enough. Once checkFirst is set the
    // item still follows the pointer, but the unlock and the fade do not run again.
    if (checkFirst || !idiom::Dropped(objDrag, target, offset)) return;
    idiom::UnlockRelay(lip);
    if (fw::Image* img = lipss ? lipss->GetComponent<fw::Image>() : nullptr) {
        fw::Ref<fw::Image> ref = img;
        // The fade starts from whatever alpha the image has now, so it shows only if the paint
        // begins transparent. Both lambdas hold a raw pointer and are valid only while the image
        // exists.
        fw::Tw::To([img] { return img->color.a; }, [img](float a) { img->color.a = a; }, 1.f,
                   kPaintSeconds, ref);
    }
    checkFirst = true;
}

void Level_57::EndDragItemWithTarget() {
    if (check) return;
    if (objDrag) objDrag->SetRotation(rotationZ);
    // Done before the checkFirst test, so a winning release goes home as well as a failed one.
    idiom::SnapBack(objDrag, posDefault);
    if (!checkFirst) {
        idiom::PlayFail();
        return;
    }
    idiom::WinCheck();
    check = true;
}

}  // namespace game
