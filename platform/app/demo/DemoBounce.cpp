/*
 * Starts two endless yoyo tweens on the node, one for height and one for rotation.
 */
#include "platform/app/demo/DemoBounce.h"

#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace fw {

FW_REGISTER(DemoBounce);

void DemoBounce::Reflect(Reflector& r) {
    r.field("height", height);
    r.field("seconds", seconds);
    r.field("rock", rock);
}

void DemoBounce::Start() {
    Node* n = node();
    Tw::LocalMoveY(n, n->localPosition.y + height, seconds)
        ->SetEase(Ease::InOutSine)
        ->SetLoops(-1, LoopType::Yoyo);
    // Starting at one extreme makes the swing symmetric: by default -12 to 12 degrees.
    n->localEuler.z = -rock;
    Tw::LocalRotateZ(n, rock, seconds * 2)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
}

}  // namespace fw
