// Level_123: one tap on the right door opens it and solves the level; the closed door's
// button goes away.
#pragma once
#include "core/Level.h"

namespace game {

class Level_123 : public Level {
    FW_CLASS(Level_123)
public:
    fw::Ref<fw::Node> btnDoorGame;    // the closed door, a button
    fw::Ref<fw::Node> doorGameOpen;   // the open door

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapDoorGame();
};

}  // namespace game
