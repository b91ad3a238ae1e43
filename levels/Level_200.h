// Level_200: snack time. Dropping the bread onto the jam (or the jam onto the bread) makes a
// sandwich: both are put away, the sandwich and the happy kid appear, and the level is won.
// A drop elsewhere sends both home.
#pragma once
#include "levels/PaintingSwapLevel.h"

namespace game {

class Level_200 : public PaintingSwapLevel {
    FW_CLASS(Level_200)
public:
    fw::Ref<fw::Node> Obj1, Obj2;   // shown when the two meet

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

protected:
    // The two are put away and the pair of Obj1 and Obj2 shows (no exchange of places).
    void Trade() override;
};

}  // namespace game
