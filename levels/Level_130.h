// Level_130: the keys are lost. They lie under the ball: pull the ball well away from where
// it lay and the level is won; a small nudge sends it back. The hat and the box hide
// nothing and always go back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_130 : public Level {
    FW_CLASS(Level_130)
public:
    fw::Ref<fw::Node> objBall;
    fw::Ref<fw::Node> objDrag1, objDrag2;  // decoys
    fw::Vec2 posDefault, posDefault1, posDefault2;

    // How far the ball must leave its place, parent units (strictly more).
    static constexpr float kAwayDistance = 100.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragBall();
    void EndDragBall();
    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    idiom::Homes homes_;
};

}  // namespace game
