// Level_68: the sock belongs on the washing line. Dropping it there swaps in the pegged
// sock; the cactus is a decoy, and the clock on the wall only rings and wobbles.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_68 : public Level {
    FW_CLASS(Level_68)
public:
    fw::Ref<fw::Node> Sock, Pos, Sock1;          // dragged sock, its spot, the pegged sock
    fw::Ref<fw::Node> Cactus, ParentCactus, ParentCactus1;  // decoy, drag and home parents
    fw::Ref<fw::Node> Clock;
    fw::ClipPtr tapClock;
    fw::Vec2 v, v1;                              // default positions of Sock and Cactus
    bool boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;        // the level's own source

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void DragCactus();
    void EndDragCactus();
    void Tap_Clock();
};

}  // namespace game
