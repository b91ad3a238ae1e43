// Level_266: the bathroom mirror is all fogged up. A swipe of any direction on the fog (the
// level's own swipe tracker, judged by `test_1` at each drag event) wipes it off and shows
// a clear, smiling reflection. Tapping the fog only rattles the mirror on its hook.
#pragma once
#include "core/Level.h"

namespace game {

class Level_266 : public Level {
    FW_CLASS(Level_266)
public:
    fw::Ref<fw::Node> Obj;             // the fog, wiped off by a swipe
    fw::Ref<fw::Node> Obj1;            // the mirror, rattles when tapped
    fw::Ref<fw::Node> Item1, Item2;    // the blurry reflection, the clear one
    fw::ClipPtr audioClip;             // the rattle
    fw::Vec2 startTouch, swipeDelta;   // the tracker, screen pixels (y up)
    bool isDraging = false;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void test_1();
    void TapItem();
};

}  // namespace game
