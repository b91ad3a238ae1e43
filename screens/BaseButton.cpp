/*
 * Plays a grow-and-return scale tween on a press and runs the bound actions after the return half
 * ends, with isAnimRun shutting out presses in between.
 */
#include "screens/BaseButton.h"

#include "audio/SoundManager.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "screens/GamePlay.h"

namespace game {

FW_REGISTER(BaseButton);

void BaseButton::Reflect(fw::Reflector& r) {
    r.field("completedAnimCallback", completedAnimCallback);
    r.field("percentScale", percentScale);
    r.field("isAnimRun", isAnimRun);
    r.field("isSound", isSound);
    r.handler("ButtonClick", &BaseButton::ButtonClick);
}

void BaseButton::ButtonClick() {
    GamePlay::_boolHint = false;
    if (isAnimRun) return;
    if (isSound && SoundManager::instance)
        SoundManager::instance->PlayAudioClip(SoundManager::instance->mainButton);
    isAnimRun = true;
    fw::Node* n = node();
    // The resting scale is read while no bounce runs; without the isAnimRun guard a second press
    // would take an enlarged size as the resting one. With percentScale 110, a scale of 2 peaks at
    // 2.2.
    const fw::Vec3 s = n->localScale;
    const float k = percentScale / 100.f;
    fw::Ref<BaseButton> self = this;
    fw::Tw::Scale(n, fw::Vec3{s.x * k, s.y * k, 0}, 0.05f)->OnComplete([self, n, s] {
        if (!self) return;
        fw::Tw::Scale(n, s, 0.05f)->OnComplete([self] {
            if (!self) return;
            self->isAnimRun = false;
            fw::InvokeAll(self->completedAnimCallback, self->node());
        });
    });
}

}  // namespace game
