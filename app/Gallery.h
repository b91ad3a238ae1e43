// The behaviours gallery: small scenes under assets/gallery/ that show the interaction
// families working, in the window and headless (developers and reviewers open them with
// --scene gallery/Drag, gallery/Triggers, gallery/Characters).
//
// GalleryStage stands in for the screens around a level: it opens its HUD when the scene
// starts (so state-gated input acts), offers the HUD's hint (TakeHint raises _boolHint of
// GamePlay as a watched rewarded video would), and shows `solved` once the character win has
// closed the HUD. GalleryLevel is the level script of a gallery scene: every step report
// reads on its label and drops the tick.
#pragma once
#include "core/Level.h"
#include "platform/scene/Component.h"

namespace fw {
class Label;
}

namespace game {

class GamePlay;

class GalleryStage : public fw::Component {
    FW_CLASS(GalleryStage)
public:
    fw::Ref<GamePlay> hud;       // the scene's HUD
    fw::Ref<fw::Node> solved;    // shown once the HUD has closed on a win

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void TakeHint();
};

class GalleryLevel : public Level {
    FW_CLASS(GalleryLevel)
public:
    fw::Ref<fw::Label> status;  // "Steps reported: n"
    int steps = 0;

    void Reflect(fw::Reflector& r) override;
    void OnUpdate() override;
};

}  // namespace game
