/*
 * Counts taps on a button up to the win and, apart from that, lets a decoy be dragged. The two
 * parts share no state: Tap works on k, while the drag handlers use the place that Start stored in
 * v.
 */
#include "levels/Level_131.h"

#include "idioms/Idioms.h"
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
    idiom::PlayClip(audioClip);
    HideHint();
    ++k;
    idiom::PlayClip(audioClip1);
    // k has been raised by now, so the strength runs 1, 2, 3 and the first tap does not shake with
    // 0.
    idiom::Shake(rect, static_cast<float>(k), 1);
    // Testing for equality ties the win to the third tap alone; a higher count would not repeat
    // it.
    if (k == kTaps) {
        idiom::SetButton(btn, false);
        idiom::Hide(btn);
        idiom::WinCheck();
    }
}

void Level_131::DragItem() {
    idiom::SetPicture(objDrag, imageDrag);
    idiom::FollowZ(objDrag);
}

void Level_131::EndDrag() {
    // Restores the resting picture, which DragItem replaces on each drag event.
    idiom::SetPicture(objDrag, imageNotDrag);
    idiom::Miss(objDrag, v);
}

}  // namespace game
