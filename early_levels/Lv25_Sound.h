// Lv25_Sound: plays its node's own sound once when first enabled (the scene's background).
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
}

namespace game {

class Lv25_Sound : public fw::Component {
    FW_CLASS(Lv25_Sound)
public:
    fw::Ref<fw::AudioSource> audioSource;  // kept: own

    void Reflect(fw::Reflector& r) override;
    void Start() override;
};

}  // namespace game
