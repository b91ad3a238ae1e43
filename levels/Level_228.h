// Level_228: the puzzle lives in a component of the template (the towel laid on the wet
// cat). On its step report the script swaps the wet cat for the dry one and runs the win
// check.
#pragma once
#include "core/Level.h"

namespace game {

class Level_228 : public Level {
    FW_CLASS(Level_228)
public:
    fw::Ref<fw::Node> catBefore, catAfter;  // the wet cat / the dry cat

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
