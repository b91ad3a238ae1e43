// Level_108: a phone rings somewhere. Tapping the bag opens it and brings the phone out
// (and offers the second hint); the phone's own component reports when it reaches its
// owner, and the script hides the second hint and runs the win check. The banana is a decoy
// that always goes back; while it is dragged the bag does not open.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_108 : public Level {
    FW_CLASS(Level_108)
public:
    fw::ClipPtr openBag;                    // the bag opening
    fw::Ref<fw::Node> btnBag;               // the bag (a button)
    fw::Ref<fw::Node> phone;                // shown when the bag opens
    fw::Ref<fw::Node> hint2, btnHint2;      // second hint and the button that sells it
    fw::Ref<fw::Node> objDrag;              // decoy
    fw::Vec2 posDefault;                    // the decoy's default local position
    bool isDrag = false;                    // the decoy is being dragged

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void TapBag();
    void BtnHint2();
    void DragItem();
    void EndDrag();
};

}  // namespace game
