/*
 * Tap counts in k up to the win check, while DragItem and EndDrag only change the decoy's picture
 * and place.
 */
#include "levels/Level_131.h"

#include "levels/LevelScript.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_131);

void Level_131::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btn", btn);
    r.field("rect", rect);
    r.field("objDrag", objDrag);
    r.field("imageDrag", imageDrag);
    r.field("imageNotDrag", imageNotDrag);
    r.field("audioClip", audioClip);
    r.field("audioClip1", audioClip1);
    r.handler("Tap", &Level_131::Tap);
    r.handler("DragItem", &Level_131::DragItem);
    r.handler("EndDrag", &Level_131::EndDrag);
}

void Level_131::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btn", &btn},
                       {"rect", &rect},
                       {"objDrag", &objDrag}});
}

void Level_131::Start() {
    v = idiom::DefaultPosition(objDrag);
}

void Level_131::Tap() {
    script::PlayClip(audioClip);
    HideHint();
    ++k;
    script::PlayClip(audioClip1);
    // k has already gone up, so the three taps rock rect by 1, 2 and 3 degrees rather than
    // starting at 0.
    script::Shake(rect, static_cast<float>(k), 1);
    // Equality lets the win check run on the third tap alone, whatever k might reach later.
    if (k == kTaps) {
        script::SetButton(btn, false);
        script::Hide(btn);
        idiom::WinCheck();
    }
}

void Level_131::DragItem() {
    script::SetPicture(objDrag, imageDrag);
    script::FollowZ(objDrag);
}

void Level_131::EndDrag() {
    script::SetPicture(objDrag, imageNotDrag);
    // There is no drop test, so each release goes back to the place Start recorded.
    script::Miss(objDrag, v);
}

}  // namespace game
