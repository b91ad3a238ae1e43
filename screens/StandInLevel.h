// StandInLevel: the level shown for a level number whose template is not built yet
// ("Levels/StandIn"). A plain level base with a before and an after picture and a big
// Solve button that wins the level (only while the level is being played).
#pragma once
#include "core/Level.h"

namespace game {

class StandInLevel : public Level {
    FW_CLASS(StandInLevel)
public:
    void Reflect(fw::Reflector& r) override;
    // The Solve button: the win check, once, while the level is played.
    void OnClickSolve();

private:
    bool solved_ = false;
};

}  // namespace game
