/*
 * Adds a cabinet door that slides on a tap to the swap puzzle inherited from MutualSwapLevel.
 */
#include "levels/Level_251.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

FW_REGISTER(Level_251);

void Level_251::Reflect(fw::Reflector& r) {
    MutualSwapLevel::Reflect(r);
    r.field("audioClip", audioClip);
    r.handler("TapCabinet", &Level_251::TapCabinet);
}

void Level_251::Start() {
    MutualSwapLevel::Start();
    isOpenCabinet = false;
}

void Level_251::TapCabinet(fw::Node* node) {
    if (!node) return;
    // The button stays off until the tween ends, because the goal is counted from the current y
    // and a tap midway would shift both resting places. From y = 100 the door goes to 80, then
    // back to 100.
    idiom::SetButton(node, false);
    isOpenCabinet = !isOpenCabinet;
    idiom::PlayClip(audioClip);
    const float y = node->localPosition.y + (isOpenCabinet ? -kDoorDrop : kDoorDrop);
    fw::Ref<fw::Node> door = node;
    fw::Tw::LocalMoveY(node, y, kDoorSeconds)->OnComplete([door] {
        idiom::SetButton(door.get(), true);
    });
}

}  // namespace game
