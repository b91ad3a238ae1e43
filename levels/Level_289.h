// Level_289: a sandcastle without its flag. The flag dropped on the top tower finishes it and
// the sulk goes; tapping the bucket tips it out into another tower and turns the hint to its
// second picture.
#pragma once
#include "core/Level.h"

namespace game {

class Level_289 : public Level {
    FW_CLASS(Level_289)
public:
    fw::Ref<fw::Node> Item, Pos, Item1, nc;      // the flag, the top, the flag planted, the sulk
    fw::Ref<fw::Node> Obj, Obj1;                 // the bucket full, tipped out
    fw::Ref<fw::Node> Hint, Hint1;               // the hint's two pictures
    fw::ClipPtr audioClip;                       // the bucket's plop
    fw::Vec2 v;
    bool boolItem = false;

    // Reach of the top tower, world units.
    static constexpr float kRadius = 1.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void TapItem();
};

}  // namespace game
