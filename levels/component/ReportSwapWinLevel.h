// ReportSwapWinLevel: a component of the template (a slash detector, a drag-to-target...)
// reports the solving step; the script then swaps `before` for `after` and runs the level's
// win. The levels of this kind differ in their templates alone and are thin subclasses that
// give the class name.
#pragma once
#include "core/Level.h"

namespace game {

class ReportSwapWinLevel : public Level {
public:
    fw::Ref<fw::Node> before, after;  // before / after pair

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;
};

}  // namespace game
