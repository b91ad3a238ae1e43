// Level_280: someone is singing behind the shower curtain. A swipe across the curtain (the
// drag that ends on it) pulls it open; the soap can be dragged but always slips back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_280 : public Level {
    FW_CLASS(Level_280)
public:
    fw::Ref<fw::Node> curtain, curtainAfter;   // drawn, pulled open
    fw::Ref<fw::Node> objDrag;                 // decoy
    fw::Vec2 posDefault;                       // default position of objDrag
    bool isWin = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void Swipe();
    void Drag();
    void EndDrag();
};

}  // namespace game
