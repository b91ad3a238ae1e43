// Level_193: fishing from the pier. The chicken carried well away from its perch and down to
// the hook (the hook's zone raises the contact flag) brings up a big fish. The tackle bag opens
// with a tap and turns the hint to its second picture.
#pragma once
#include "core/Level.h"

namespace game {

class Level_193 : public Level {
    FW_CLASS(Level_193)
public:
    fw::Ref<fw::Node> Chiken, Pos, BigFish;      // the chicken, its perch, the catch
    fw::Ref<fw::Node> Bag, Bag1;                 // the tackle bag shut and open
    fw::Ref<fw::Node> Hint, Hint1;               // the two pictures of the level's hint
    fw::ClipPtr audioClip;                       // the bag's zip
    fw::Vec2 v;
    bool boolItem = false;

    // The chicken must end at least this far from its perch, world units.
    static constexpr float kAwayRadius = 1.3f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void TapBag();
};

}  // namespace game
