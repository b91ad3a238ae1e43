// Level_163: the new shop opens today. The scissors brought to the ribbon cut it (the
// scissors go back to their cushion and the level is won); anywhere else they only go back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_163 : public Level {
    FW_CLASS(Level_163)
public:
    fw::Ref<fw::Node> Scissior;          // the scissors
    fw::Ref<fw::Node> Pos;               // the ribbon's middle
    fw::Ref<fw::Node> Paint1, Paint2;    // the ribbon whole, the ribbon cut
    fw::Vec2 v1;
    bool _boolDrag = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragWater();
    void EndDragWater();
};

}  // namespace game
