// DemoBounce: the tween loop of the engine demo. The node bobs up and down forever (a yoyo
// loop) while it slowly rocks from side to side.
#pragma once
#include "platform/scene/Component.h"

namespace fw {

class DemoBounce : public Component {
    FW_CLASS(DemoBounce)
public:
    float height = 60;       // bob height, local units
    float seconds = 0.6f;    // one way up or down
    float rock = 12;         // rocking angle, degrees

    void Reflect(Reflector& r) override;
    void Start() override;
};

}  // namespace fw
