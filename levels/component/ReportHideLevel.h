// ReportHideLevel: the puzzle lives in a component of the template. On its step report the
// script runs the base, hides `before` and runs the win check. The levels of this kind
// differ in their templates alone and are thin subclasses that give the class name.
#pragma once
#include "core/Level.h"

namespace game {

class ReportHideLevel : public Level {
public:
    fw::Ref<fw::Node> before;  // hidden when the step is done

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
