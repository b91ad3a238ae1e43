// Lv18_Zoom: level 18's pinch. Squeezing two fingers while one drags on the pinch node
// shrinks parentObject by 0.07 a moved frame, down to half its size; there _boolItem rises
// (Circle watches it and plays the ending; DragDrop's Lv18_Endrag may raise it too).
#pragma once
#include "core/Flags.h"
#include "early_levels/EarlyPinch.h"

namespace game {

class Lv18_Zoom : public EarlyPinch, public flags::Lv18_Zoom {
    FW_CLASS(Lv18_Zoom)
public:
    static constexpr float kGoalScale = 0.5f;

    Lv18_Zoom() { scale_factor = 0.07f; MIN_SCALE = 0.5f; }
    void Reflect(fw::Reflector& r) override { ReflectPinch(r); }

protected:
    bool& Done() const override { return _boolItem; }
    bool Grows() const override { return false; }
    float Goal() const override { return kGoalScale; }
};

}  // namespace game
