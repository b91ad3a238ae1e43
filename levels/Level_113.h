// Level_113: a stormy night; the lighthouse beam sweeps the open sea while a ship steers
// for the rocks on the other side. A swipe to the left turns the beam onto the rocks.
#pragma once
#include "core/Level.h"

namespace game {

class Level_113 : public Level {
    FW_CLASS(Level_113)
public:
    fw::Ref<fw::Node> Flashlight, Flashlight1;   // the beam over the open sea, turned onto the rocks
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
