/*
 * Counts taps on the item in k and solves the level when the count reaches kTaps. The curtain
 * keeps its own state in isCurtainClose, and the dragged decoys return through homes_, which Start
 * fills; neither touches k.
 */
#include "levels/Level_233.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_233);

void Level_233::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("item", item);
    r.field("objBefore", objBefore);
    r.field("objAfter", objAfter);
    r.field("curtainOpen", curtainOpen);
    r.field("curtainClose", curtainClose);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("audioClip", audioClip);
    r.field("audioClipCurtain", audioClipCurtain);
    r.field("isCurtainClose", isCurtainClose);
    r.handler("Tap", &Level_233::Tap);
    r.handler("TapCurtain", &Level_233::TapCurtain);
    r.handler("DragItem", &Level_233::DragItem);
    r.handler("EndDrag", &Level_233::EndDrag);
}

void Level_233::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"item", &item},
                       {"objBefore", &objBefore},
                       {"objAfter", &objAfter},
                       {"curtainOpen", &curtainOpen},
                       {"curtainClose", &curtainClose},
                       {"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2}});
}

void Level_233::Start() {
    homes_.Add({objDrag1, objDrag2});
}

void Level_233::Tap() {
    // Once k is 3, further taps give no sound or shake, and the win branch below cannot run again.
    if (k >= kTaps) return;
    ++k;
    idiom::PlayClip(audioClip);
    idiom::Shake(item, kShake);
    if (k == kTaps) {
        idiom::Replace(objBefore, objAfter);
        HideHint();
        idiom::WinCheck();
    }
}

void Level_233::TapCurtain() {
    idiom::PlayClip(audioClipCurtain);
    // One picture of the curtain at a time.
    if (isCurtainClose) idiom::Replace(curtainClose, curtainOpen);
    else idiom::Replace(curtainOpen, curtainClose);
    // Flipped after the swap, since the test above needs the old state: true shows curtainOpen and
    // leaves false. The starting value must match the picture visible in the template.
    isCurtainClose = !isCurtainClose;
}

void Level_233::DragItem(fw::Node* node) {
    HideHint();
    idiom::FollowZ(node);
}

void Level_233::EndDrag(fw::Node* node) { homes_.Miss(node); }

}  // namespace game
