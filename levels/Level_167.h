// Level_167: a plastic bottle lies on the beach by a turtle. Dropped in the bin it is gone.
#pragma once
#include "core/Level.h"

namespace game {

class Level_167 : public Level {
    FW_CLASS(Level_167)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the bottle, the bin
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
