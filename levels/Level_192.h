// Level_192: shake the object with three taps, each harder and with its own sound; the third
// brings Item out and solves the level. Taps after that do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_192 : public Level {
    FW_CLASS(Level_192)
public:
    fw::Ref<fw::Node> Sum;     // the tapped and shaken object
    fw::Ref<fw::Node> Item;    // what the third shake brings out
    fw::ClipPtr audioClip;     // played on every tap
    bool done = false;
    int k = 0;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapItem();
};

}  // namespace game
