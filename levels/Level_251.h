// Level_251: the ice cream sits in the oven and the pizza in the freezer. Dropping either
// onto the other swaps them (the dropped one takes the other's place at once, the other
// glides over) and the level is won; dropped anywhere else it goes back. The cupboard
// door only swings open and shut when tapped.
#pragma once
#include "levels/MutualSwapLevel.h"

namespace game {

class Level_251 : public MutualSwapLevel {
    FW_CLASS(Level_251)
public:
    fw::ClipPtr audioClip;         // the cupboard door's creak
    bool isOpenCabinet = false;

    // How far a tapped door moves, parent units, and over how long, seconds.
    static constexpr float kDoorDrop = 20.f;
    static constexpr float kDoorSeconds = 0.25f;

    void Reflect(fw::Reflector& r) override;
    void Start() override;

    void TapCabinet(fw::Node* node);
};

}  // namespace game
