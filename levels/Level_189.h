// Level_189: the birthday cake has no candle yet. The candle dropped on top of the cake is lit.
#pragma once
#include "core/Level.h"

namespace game {

class Level_189 : public Level {
    FW_CLASS(Level_189)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the candle, the cake top, the lit candle
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
