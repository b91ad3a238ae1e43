// Level_245: the first tap on the right thing solves the level; later taps do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_245 : public Level {
    FW_CLASS(Level_245)
public:
    bool isWin = false;

    void Reflect(fw::Reflector& r) override;

    void Tap();
};

}  // namespace game
