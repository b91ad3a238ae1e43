// Level_145: Halloween night and the pumpkin is dark. The candle (half hidden behind the
// crate; drawn over everything while it is carried) lights the pumpkin when set inside it;
// anywhere else it goes back behind the crate.
#pragma once
#include "core/Level.h"

namespace game {

class Level_145 : public Level {
    FW_CLASS(Level_145)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> before, after;   // the dark and the lit pumpkin
    float offset = 0.86f;              // reach of the pumpkin, world units (template)
    fw::Vec2 posDefault;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem();
    void EndDragItemWithTarget();
};

}  // namespace game
