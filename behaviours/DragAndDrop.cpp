/*
 * Judges a dragged node when it is released: the template binds one of two release handlers, both
 * end in Hit or Miss, and only Hit reports the step. Start has to record posDefault first, because
 * the distance test and the snap back both work from it.
 */
#include "behaviours/DragAndDrop.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(DragAndDrop);

void DragAndDrop::Reflect(fw::Reflector& r) {
    r.field("posDefault", posDefault);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("offset", offset);
    r.field("away", away);
    r.field("rotationZ", rotationZ);
    r.field("isPosVZero", isPosVZero);
    r.handler("DragItem", &DragAndDrop::DragItem);
    r.handler("EndDragItemWithTarget", &DragAndDrop::EndDragItemWithTarget);
    r.handler("EndDragItemNotTarget", &DragAndDrop::EndDragItemNotTarget);
}

void DragAndDrop::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}});
    // target matters only to the radius test, so a template that binds only the other release
    // handler may leave it unset.
    idiom::NeedFor(report, idiom::BoundHandlers(this), "EndDragItemWithTarget",
                   {{"target", &target}});
}

void DragAndDrop::Start() { posDefault = idiom::DefaultPosition(objDrag.get()); }

void DragAndDrop::DragItem() { idiom::DragFollowLocalZ(objDrag.get(), rotationZ); }

void DragAndDrop::EndDragItemWithTarget() {
    if (!objDrag) return;
    // Set before the verdict, so a hit and a miss both get this angle.
    objDrag->SetRotation(isPosVZero ? 0 : rotationZ);
    if (idiom::InDropRadius(objDrag.get(), target.get(), offset)) Hit();
    else Miss();
}

void DragAndDrop::EndDragItemNotTarget() {
    if (!objDrag) return;
    // The comparison is strict: with away at 75, a move of (45, 60) is exactly 75 long and still a
    // miss.
    if ((objDrag->localPosition.xy() - posDefault).Length() > away) Hit();
    else Miss();
}

void DragAndDrop::Hit() {
    // The node stays where it was dropped and takes no more pointer events.
    idiom::LockRelay(objDrag.get());
    idiom::StepReport(this);
}

void DragAndDrop::Miss() {
    idiom::PlayFailSound();
    idiom::SnapBack(objDrag.get(), posDefault);
}

}  // namespace game
