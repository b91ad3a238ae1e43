// Level_279: a tiny crab hides in a shell on the beach; spreading two fingers on the shell
// (the ZoomOut component on the level's node, which wins by itself at twice the size) brings
// it out, with a swoosh once per press. The bucket is a decoy: tipped over the sand castle it
// flattens the castle, and then goes back to its place; anywhere else it simply goes back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_279 : public Level {
    FW_CLASS(Level_279)
public:
    fw::Ref<fw::Node> objDrag;            // the bucket
    fw::Ref<fw::Node> target;             // where it tips over the castle
    fw::Ref<fw::Node> sandCastleBefore;   // the castle while it stands
    fw::Ref<fw::Node> sandCastleAfter;    // the flattened castle
    fw::ClipPtr audioClip;                // played once per press
    fw::ClipPtr audioClip1;               // the castle crumbles
    bool isAudio = false;
    bool isBrokenSandCastle = false;
    fw::Vec2 posDefault;                  // objDrag's default position

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
    void OnUpdate() override;

    void Drag();
    void EndDrag();
};

}  // namespace game
