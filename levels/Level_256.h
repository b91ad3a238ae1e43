// Level_256: a tap on the dog swaps dogBefore for dogAfter and the level's own step report
// solves it. The door opens and shuts on every tap, for nothing. Both stop once solved.
#pragma once
#include "core/Level.h"

namespace game {

class Level_256 : public Level {
    FW_CLASS(Level_256)
public:
    fw::Ref<fw::Node> dogBefore, dogAfter;   // the dog before and after the tap
    fw::Ref<fw::Node> doorOpen, doorClose;   // the door's two pictures
    fw::ClipPtr audioClip;                   // the door
    bool isOpenDoor = true;
    bool isWin = false;

    Level_256();
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;

    void TapDog();
    void TapDoor();
};

}  // namespace game
