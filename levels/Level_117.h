// Level_117: a ball went through the wall. The framed picture dropped over the hole hangs
// exactly there and hides it (the level is won); dropped anywhere else it goes back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_117 : public Level {
    FW_CLASS(Level_117)
public:
    fw::Ref<fw::Node> Paint1, Paint2;   // the picture, the hole it must cover
    fw::Vec2 v1;
    bool _boolDrag1 = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragPaint1();
    void EndDragPaint1();
};

}  // namespace game
