// Level_174: a kitten is shut in a box. The lid slides sideways; slid right off the box
// it frees the kitten and the level is won, otherwise it slides back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_174 : public Level {
    FW_CLASS(Level_174)
public:
    fw::Ref<fw::Node> objDrag, target;
    float offsetWin = 0.5f;          // reach of the target, world units (template)
    fw::Vec2 posDefault;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Drag();
    void EndDrag();

private:
    idiom::Slide slide_ = idiom::Slide::X();
};

}  // namespace game
