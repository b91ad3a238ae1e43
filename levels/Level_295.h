// Level_295: a sheep stands in the lane and the car can't pass. Led well off the road, the
// sheep goes back to graze in its field; honking only shakes the car.
#pragma once
#include "core/Level.h"

namespace game {

class Level_295 : public Level {
    FW_CLASS(Level_295)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the sheep, its spot on the road, sheep grazing
    fw::Ref<fw::Node> Obj;                       // the car, shaken by a honk
    fw::ClipPtr audioClip;                       // the honk
    fw::Vec2 v;
    bool boolItem = false;

    // The car's shake, degrees.
    static constexpr float kShake = 1.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void TapItem();
};

}  // namespace game
