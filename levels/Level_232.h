// Level_232: a component of the template (the lamp's pull cord, pulled far enough down)
// reports the solving step; the script then swaps the dark room for the lit one and runs the
// win check.
#pragma once
#include "core/Level.h"

namespace game {

class Level_232 : public Level {
    FW_CLASS(Level_232)
public:
    fw::Ref<fw::Node> objBefore, objAfter;  // before / after pair

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
