// Level_79: the dog waits at the sliding glass door. The handle slides the door sideways
// (the glass panel keeps the handle's place under its own parent); slid open far enough
// it lets the dog out and the level is won, otherwise it slides back shut.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_79 : public Level {
    FW_CLASS(Level_79)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> door;                 // carried: takes objDrag's local position
    float offsetWin = 0.5f;                 // reach of the target, world units (template)
    fw::Vec2 posDefault;
    bool isPlaySound = false;               // the slide sound played in this gesture
    fw::Ref<fw::AudioSource> audioSource;   // the level's own source

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Drag();
    void EndDrag();

private:
    idiom::Slide slide_ = idiom::Slide::X();
};

}  // namespace game
