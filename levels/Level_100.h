// Level_100: the morning sun pours onto the vampire. A swipe down draws the curtain; the
// sunlight goes and the room turns cosy. The downward swipe stays raised once seen.
#pragma once
#include "core/Level.h"

namespace game {

class Level_100 : public Level {
    FW_CLASS(Level_100)
public:
    fw::Ref<fw::Node> Curtain, Sunlight;   // the curtain gathered up, the beam of sun
    fw::Ref<fw::Node> Curtain1, Image;     // the drawn curtain, the cosy room
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
