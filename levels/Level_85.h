// Level_85: opening day, and the red ribbon still bars the shop door. A slide across the
// ribbon (a node tagged "link") cuts it and the shop is open. Touching the ribbon without
// sliding does nothing.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_85 : public Level {
    FW_CLASS(Level_85)
public:
    fw::Ref<fw::Node> Pape, Pape1;   // the ribbon across the door, its two cut ends
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
