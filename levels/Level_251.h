// Level_251: the ice cream sits in the oven and the pizza in the freezer. Dropping either
// onto the other swaps them (the dropped one takes the other's place at once, the other
// glides over) and the level is won; dropped anywhere else it goes back. The cupboard
// door only swings open and shut when tapped.
#pragma once
#include "core/Level.h"

namespace game {

class Level_251 : public Level {
    FW_CLASS(Level_251)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2;
    fw::ClipPtr audioClip;         // the cupboard door's creak
    fw::Vec2 posDefault1, posDefault2;
    bool isWin = false;
    bool isOpenCabinet = false;

    // Reach of the other object, world units.
    static constexpr float kRadius = 0.5f;
    // How far a tapped door moves, parent units, and over how long, seconds.
    static constexpr float kDoorDrop = 20.f;
    static constexpr float kDoorSeconds = 0.25f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem1();
    void EndDragItem1();
    void DragItem2();
    void EndDragItem2();
    void TapCabinet(fw::Node* node);

private:
    void Drop(fw::Node* dropped, fw::Vec2 ownDefault, fw::Node* other, fw::Vec2 otherDefault);
};

}  // namespace game
