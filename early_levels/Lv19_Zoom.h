// Lv19_Zoom: level 19's pinch. Spreading two fingers while one drags on the pinch node grows
// parentObject by 0.07 a moved frame (15 frames from 1 reach 2.05); at twice its size
// _boolItem rises, and ScaleObj plays the ending.
#pragma once
#include "core/Flags.h"
#include "early_levels/EarlyPinch.h"

namespace game {

class Lv19_Zoom : public EarlyPinch, public flags::Lv19_Zoom {
    FW_CLASS(Lv19_Zoom)
public:
    static constexpr float kGoalScale = 2;

    Lv19_Zoom() { scale_factor = 0.07f; MIN_SCALE = 0.1f; }
    void Reflect(fw::Reflector& r) override { ReflectPinch(r); }

protected:
    bool& Done() const override { return _boolItem; }
    bool Grows() const override { return true; }
    float Goal() const override { return kGoalScale; }
};

}  // namespace game
