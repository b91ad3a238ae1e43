// Level_135: the rubbish bin is on fire. The extinguisher brought to the fire covers it in
// foam and puts it out (the level is won); brought anywhere else it goes back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_135 : public Level {
    FW_CLASS(Level_135)
public:
    fw::Ref<fw::Node> Paint1, Paint2;   // the extinguisher, the foam it leaves
    fw::Ref<fw::Node> Pos;              // the fire's spot
    fw::Ref<fw::Node> Fire1, Fire2;     // burning, put out
    fw::Vec2 v1;
    bool _boolDrag = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragWater();
    void EndDragWater();
};

}  // namespace game
