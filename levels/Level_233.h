// Level_233: three taps on the item, each with its sound and a ±3 degree rock; the third
// swaps objBefore for objAfter and solves the level. The curtain opens and shuts for
// nothing, and two objects can be dragged about but always snap back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_233 : public Level {
    FW_CLASS(Level_233)
public:
    fw::Ref<fw::Node> item;                        // the tapped item
    fw::Ref<fw::Node> objBefore, objAfter;         // swapped by the third tap
    fw::Ref<fw::Node> curtainOpen, curtainClose;   // the curtain's two pictures
    fw::Ref<fw::Node> objDrag1, objDrag2;          // decoys
    fw::ClipPtr audioClip, audioClipCurtain;
    bool isCurtainClose = true;
    int k = 0;

    // The rock of every tap, degrees; taps that solve the level.
    static constexpr float kShake = 3;
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Tap();
    void TapCurtain();
    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    idiom::Homes homes_;
};

}  // namespace game
