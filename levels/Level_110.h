// Level_110: the puzzle lives in a component of the template (the cloth pulled off the
// basket); on its step report the script runs the win check without the base. Tapping the
// basket only shakes it: something in there is alive.
#pragma once
#include "core/Level.h"

namespace game {

class Level_110 : public Level {
    FW_CLASS(Level_110)
public:
    fw::Ref<fw::Node> btn;   // the basket's button
    fw::Ref<fw::Node> rect;  // the picture a tap shakes

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;

    void TapBasket();
};

}  // namespace game
