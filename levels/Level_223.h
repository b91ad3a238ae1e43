// Level_223: the puzzle lives in a component of the template (the dusty apple washed in
// the basin). On its step report the script runs the base, swaps the dull apple for the
// shiny one and runs the win check. The pencil is a decoy that always goes back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_223 : public Level {
    FW_CLASS(Level_223)
public:
    fw::Ref<fw::Node> appleBefore, appleAfter;  // before / after pair
    fw::Ref<fw::Node> objDrag;                  // decoy
    fw::Vec2 posDefault;                        // its default local position

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void Drag();
    void EndDrag();
};

}  // namespace game
