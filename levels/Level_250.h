// Level_250: a component of the template (the microphone's drop on the frog) reports the
// solving step; the script runs the win check. The spoon and the banana are decoys served by
// one handler pair (kept in front while dragged, back to their places by name), and a tap on
// the stage curtain opens or closes it.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_250 : public Level {
    FW_CLASS(Level_250)
public:
    // Local z of a decoy while it is dragged, parent units.
    static constexpr float kDragZ = 6.f;

    fw::Ref<fw::Node> objDrag1, objDrag2;          // decoys
    fw::Ref<fw::Node> curtainOpen, curtainClose;   // the curtain's two pictures
    fw::ClipPtr audioClip;                         // the curtain's sound
    bool isCurtainClose = false;                   // the curtain is drawn

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);
    void TapCurtain();

private:
    idiom::Homes homes_;
};

}  // namespace game
