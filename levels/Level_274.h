// Level_274: a slash detector of the template (the mooring rope) reports the solving step;
// the script then swaps the moored boat for the sailing one and runs the level's win.
#pragma once
#include "core/Level.h"

namespace game {

class Level_274 : public Level {
    FW_CLASS(Level_274)
public:
    fw::Ref<fw::Node> before, after;  // before / after pair

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
