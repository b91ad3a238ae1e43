// Lv24_TapCloud: level 24's rain drum. Each of the first three taps gathers one more cloud;
// the third brings the rain: the sun goes, the rain cloud shows, the field turns green and
// the farmers cheer (the ending flags rise). Later taps only play the tap sound. The decoy
// (FruitBasket) can be carried about but always goes back with the fail sound.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv24_TapCloud : public fw::Component {
    FW_CLASS(Lv24_TapCloud)
public:
    fw::Ref<fw::Node> Cloud1, Cloud2, Cloud3, Cloud, Nc1, Nc2, Wife1, Wife2, Image1, Image2, Img,
        Sun, Effect;
    fw::Ref<fw::Node> FruitBasket;   // the decoy
    fw::Vec2 v;                      // kept: the decoy's local position at start
    int k = 0;                       // taps

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void TapButton();
    void DragItem();
    void EndDrag();
};

}  // namespace game
