// Level_241: a component of the template (the razor's drop on the bearded face) reports the
// solving step; the script then swaps the bearded face for the shaved one, turns the foam
// into a shine behind a quick fade and runs the win check. The toothbrush and the paintbrush
// are decoys served by one handler pair (kept in front while dragged, back by name).
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Sprite.h"

namespace fw {
class Image;
}  // namespace fw

namespace game {

class Level_241 : public Level {
    FW_CLASS(Level_241)
public:
    // Local z of a decoy while it is dragged, parent units.
    static constexpr float kDragZ = 6.f;
    // Each half of the foam's fade, seconds.
    static constexpr float kCreamFadeSeconds = 0.1f;

    fw::Ref<fw::Node> objBefore, objAfter;  // before / after pair
    fw::Ref<fw::Image> cream;               // the foam
    fw::Sprite creamAfter;                  // its picture once shaved
    fw::Ref<fw::Node> objDrag1, objDrag2;   // decoys

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    idiom::Homes homes_;
};

}  // namespace game
