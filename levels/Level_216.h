// Level_216: the cat has settled on the laptop and the homework can't go on. Lifted well off
// the laptop, the cat goes to curl up in its basket.
#pragma once
#include "core/Level.h"

namespace game {

class Level_216 : public Level {
    FW_CLASS(Level_216)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the cat, the laptop, the cat in its basket
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
