// Level_272: the pumpkin is far too small for the giant pumpkin show. Spreading two fingers on
// it (the ZoomOut component on the level's node, which wins by itself at twice the size) makes
// it grow; its shadow on the straw (`obj`) grows along while the fingers work, with a swoosh
// once per press. The teapot is a decoy and always goes back to its place.
#pragma once
#include "core/Level.h"

namespace game {

class Level_272 : public Level {
    FW_CLASS(Level_272)
public:
    fw::Ref<fw::Node> obj;        // follows the scale of the zoomed node while spread
    fw::Ref<fw::Node> objDrag;    // the decoy
    fw::ClipPtr audioClip;        // played once per press
    bool isAudio = false;
    fw::Vec2 posDefault;          // objDrag's default position

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
    void OnUpdate() override;

    void Drag();
    void EndDrag();
};

}  // namespace game
