// Level_94: shake the pine with three taps, a little harder each time. The third solves the
// level, and half a second later what hid in the branches comes down. The two gifts under
// the tree can be carried about but always go back home.
#pragma once
#include "core/Level.h"

namespace game {

class Level_94 : public Level {
    FW_CLASS(Level_94)
public:
    fw::Ref<fw::Node> Pine;                  // the tapped and shaken tree
    fw::Ref<fw::Node> Item, Item1;           // in the branches, and down on the ground
    fw::Ref<fw::Node> GiftRed, GiftBlue;     // decoys
    fw::Ref<fw::Node> ParentItem;            // the decoys' drag parent
    fw::Ref<fw::Node> ParentRed, Gift;       // their home parents
    fw::Vec2 v1, v2;                         // their default positions
    bool boolItem = false;
    int k = 0;

    // Seconds after the third tap until Item comes down.
    static constexpr float kLadderDelay = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void TapItem();
    void DragGiftRed();
    void EndDragGiftRed();
    void DragGiftBlue();
    void EndDragGiftBlue();

private:
    fw::Routine DelayLadder();
};

}  // namespace game
