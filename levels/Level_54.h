// Level_54: tap the background three times. Each tap rocks it a little and fades in the
// next picture of listImage with the level's own sound; the third tap solves the level.
// Two objects can be dragged about, but they always snap back.
#pragma once
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"

namespace fw {
class Image;
}

namespace game {

class Level_54 : public Level {
    FW_CLASS(Level_54)
public:
    fw::Ref<fw::Node> bg;                       // the tapped background
    fw::Ref<fw::Node> btn;                      // its button
    std::vector<fw::Ref<fw::Image>> listImage;  // faded in one per tap, first to last
    fw::Ref<fw::Node> objDrag1, objDrag2;       // decoys
    int k = 0;

    // The background's rock on every tap, degrees.
    static constexpr float kShake = 0.3f;
    // Fade-in of a picture, seconds.
    static constexpr float kFadeSeconds = 0.5f;
    // The tap (0-based count before it) that solves the level.
    static constexpr int kLastTap = 2;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Tap();
    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    idiom::Homes homes_;
};

}  // namespace game
