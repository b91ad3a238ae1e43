// Level_188: the audience waits and the curtain is still closed. A swipe to the right
// draws it open. The microphone can be dragged, but it only goes back to its stand.
// Every rightward swipe is used up when seen; only the first one does anything.
#pragma once
#include "core/Level.h"

namespace game {

class Level_188 : public Level {
    FW_CLASS(Level_188)
public:
    fw::Ref<fw::Node> Sum, Sum1;   // the curtain closed, drawn open
    fw::Ref<fw::Node> Item;        // decoy
    fw::Vec2 v;                    // default position of Item
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void DragItem();
    void EndDragItem();
};

}  // namespace game
