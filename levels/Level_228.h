// Level_228: a component of the template (the ladder's drop against the tree) reports the
// solving step; the script then swaps the stuck cat for the rescued one and runs the win
// check.
#pragma once
#include "core/Level.h"

namespace game {

class Level_228 : public Level {
    FW_CLASS(Level_228)
public:
    fw::Ref<fw::Node> catBefore, catAfter;  // before / after pair

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
