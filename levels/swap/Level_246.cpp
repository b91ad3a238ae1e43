// Level_246: a wilted rose in the vase. Either the wilted rose goes into the bin (it
// vanishes and the fresh rose glides into the vase) or the fresh rose goes into the vase
// (the wilted one fades away); both win. Dropped anywhere else, each goes back. The other
// things on the table are decoys: picked up, they go back with the fail sound.
#include "idioms/Idioms.h"
#include "levels/swap/TargetSwapLevel.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

class Level_246 : public TargetSwapLevel {
    FW_CLASS(Level_246)
public:
    // Fades the image on n to opacity 0 over seconds (0: at once), then hides n.
    static void FadeAway(fw::Node* n, float seconds) {
        fw::Image* img = n ? n->GetComponent<fw::Image>() : nullptr;
        if (!img) {
            idiom::Hide(n);
            return;
        }
        fw::Ref<fw::Node> node = n;
        idiom::FadeImage(img, 0.f, seconds)->OnComplete([node] { idiom::Hide(node.get()); });
    }

    std::vector<fw::Ref<fw::Node>> decoys;

    // The fresh rose glides in, the wilted one fades, seconds.
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.25f;

    // The bin and the vase reach further than the rule's targets, world units.
    Level_246() {
        radius1 = 1.25f;
        radius2 = 1.5f;
    }

    void Reflect(fw::Reflector& r) override {
        TargetSwapLevel::Reflect(r);
        r.field("decoys", decoys);
        r.handler("DragDecoy", &Level_246::DragDecoy);
        r.handler("EndDragDecoy", &Level_246::EndDragDecoy);
    }

    void Start() override {
        TargetSwapLevel::Start();
        decoys_.Reset(decoys);
    }

    void DragDecoy(fw::Node* n) { decoys_.Drag(n); }
    void EndDragDecoy(fw::Node* n) { decoys_.End(n); }

protected:
    // The wilted rose in the bin vanishes and the fresh one glides into the vase; the fresh
    // rose in the vase takes its place and the wilted one fades.
    void Solve(int which) override {
        if (which == 1) {
            FadeAway(objDrag1, 0.f);
            fw::Tw::LocalMove(objDrag2, {posDefault1.x, posDefault1.y, 0}, kGlideSeconds);
        } else {
            idiom::SnapBack(objDrag2, posDefault1);
            FadeAway(objDrag1, kFadeSeconds);
        }
    }

private:
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_246);

}  // namespace game
