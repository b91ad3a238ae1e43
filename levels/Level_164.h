// Level_164: the scissors lie right by the balloon's string. Carried well away from the
// balloon they stay where they are let go and the balloon is safe (the level is won); let
// go near it they go back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_164 : public Level {
    FW_CLASS(Level_164)
public:
    fw::Ref<fw::Node> Scissior;   // the scissors
    fw::Ref<fw::Node> Pos;        // the balloon's string
    fw::Vec2 v;
    bool _boolDrag = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragWater();
    void EndDragWater();
};

}  // namespace game
