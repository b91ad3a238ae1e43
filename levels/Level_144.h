// Level_144: the puzzle lives in a component of the template (the bamboo fed to the panda);
// the script runs the base and the win check on its step report. The listed decoys are
// served by one handler pair: a dropped decoy plays the fail sound, and every listed node of
// its name goes back to its own default position.
#pragma once
#include <vector>

#include "core/Level.h"

namespace game {

class Level_144 : public Level {
    FW_CLASS(Level_144)
public:
    std::vector<fw::Ref<fw::Node>> objDrags;  // decoys
    std::vector<fw::Vec2> posDefaults;        // their default local positions (first enable)

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);
};

}  // namespace game
