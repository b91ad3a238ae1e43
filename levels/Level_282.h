// Level_282: shake the object with three taps, each harder and with its own sound; the third
// solves the level. Taps after that do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_282 : public Level {
    FW_CLASS(Level_282)
public:
    fw::Ref<fw::Node> Item;    // the tapped and shaken object
    fw::ClipPtr audioClip;     // played on every tap
    bool done = false;
    int k = 0;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapItem();
};

}  // namespace game
