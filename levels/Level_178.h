// Level_178: one tap on the button sets the enemy's reaction going (once, not looping) and
// solves the level; the button stops responding.
#pragma once
#include <string>

#include "core/Level.h"

namespace fw {
class SkeletonGraphic;
}

namespace game {

class Level_178 : public Level {
    FW_CLASS(Level_178)
public:
    fw::Ref<fw::Node> btn;                   // the tapped button
    fw::Ref<fw::SkeletonGraphic> enemy;      // the character that reacts

    // The enemy's reaction, on track 0.
    static constexpr const char* kReaction = "m_other_178_b";

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void Tap();
};

}  // namespace game
