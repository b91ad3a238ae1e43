/*
 * Update copies the zoomed node's scale to obj during a press, while the win comes separately
 * through OnUpdate. objDrag has its own pair of handlers, and its release is a miss wherever it
 * ends.
 */
#include "levels/Level_272.h"

#include "idioms/Idioms.h"
#include "behaviours/Zoom.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_272);

void Level_272::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("obj", obj);
    r.field("objDrag", objDrag);
    r.field("audioClip", audioClip);
    r.handler("Drag", &Level_272::Drag);
    r.handler("EndDrag", &Level_272::EndDrag);
}

void Level_272::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"obj", &obj}});
    // objDrag is asked for only if the scene binds EndDrag, so a level without the decoy still
    // validates.
    idiom::NeedFor(report, idiom::BoundHandlers(this), "EndDrag", {{"objDrag", &objDrag}});
}

void Level_272::Start() {
    Level::Start();
    posDefault = idiom::DefaultPosition(objDrag);
}

void Level_272::Update() {
    if (!idiom::Live(this)) return;
    auto* zoom = node()->GetComponent<ZoomOut>();
    // Without a press the method ends here, so obj keeps its last copied scale after the fingers
    // lift.
    if (!idiom::PressSound(PinchZoomBase::Pressed(zoom), isAudio, audioClip)) return;
    if (zoom->parentObject) obj->localScale = zoom->parentObject->localScale;
}

void Level_272::OnUpdate() {
    Level::OnUpdate();
    DOWin();
}

void Level_272::Drag() { idiom::DragFollowLocalZ(objDrag); }

void Level_272::EndDrag() { idiom::Miss(objDrag, posDefault); }

}  // namespace game
