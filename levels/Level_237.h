// Level_237: time to go fishing. The canoe slides along the beach; pushed far enough to the
// left it floats on the sea and the level is won, otherwise it slides back up the sand. The
// coconut tree only sways when tapped; the coconut is a decoy that always goes back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_237 : public Level {
    FW_CLASS(Level_237)
public:
    fw::Ref<fw::Node> objDrag;
    fw::Ref<fw::Node> rect;                              // the coconut tree, shaken
    fw::ClipPtr audioClip;                               // the tree's rustle
    fw::Ref<fw::Node> objDragOther;                      // decoy
    fw::Ref<fw::Node> parentDragOther, parentEndDragOther;
    fw::Vec2 posDefault, posDefaultOther;

    // The canoe floats once its local x is at most this, parent units.
    static constexpr float kSeaX = -460;
    // The tree's sway, degrees.
    static constexpr float kTreeShake = 1.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Drag();
    void EndDrag();
    void TapCoconutTree();
    void DragItem();
    void EndDragItem();

private:
    idiom::Slide slide_ = idiom::Slide::X();
};

}  // namespace game
