// Level_237: time to go fishing. The canoe slides along the beach; pushed far enough to the
// left it floats on the sea and the level is won, otherwise it slides back up the sand. The
// coconut tree only sways when tapped; the coconut is a decoy that always goes back, and
// so are the things on the sand ("decoys").
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_237 : public Level {
    FW_CLASS(Level_237)
public:
    fw::Ref<fw::Node> objDrag;
    fw::Ref<fw::Node> rect;                              // the coconut tree, shaken
    fw::ClipPtr audioClip;                               // the tree's rustle
    fw::Ref<fw::Node> objDragOther;                      // decoy
    fw::Ref<fw::Node> parentDragOther, parentEndDragOther;
    std::vector<fw::Ref<fw::Node>> decoys;
    fw::Vec2 posDefault, posDefaultOther;

    // The canoe floats once its local x is at most this, parent units.
    static constexpr float kSeaX = -460;
    // The tree's sway, degrees.
    static constexpr float kTreeShake = 1.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("rect", rect);
        r.field("audioClip", audioClip);
        r.field("objDragOther", objDragOther);
        r.field("parentDragOther", parentDragOther);
        r.field("parentEndDragOther", parentEndDragOther);
        r.field("decoys", decoys);
        r.handler("Drag", &Level_237::Drag);
        r.handler("EndDrag", &Level_237::EndDrag);
        r.handler("TapCoconutTree", &Level_237::TapCoconutTree);
        r.handler("DragItem", &Level_237::DragItem);
        r.handler("EndDragItem", &Level_237::EndDragItem);
        r.handler("DragDecoy", &Level_237::DragDecoy);
        r.handler("EndDragDecoy", &Level_237::EndDragDecoy);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"rect", &rect},
                           {"objDragOther", &objDragOther},
                           {"parentDragOther", &parentDragOther},
                           {"parentEndDragOther", &parentEndDragOther}});
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
        posDefaultOther = idiom::DefaultPosition(objDragOther);
        decoys_.Reset(decoys);
    }

    void Drag() { slide_.Drag(objDrag); }

    void EndDrag() {
        slide_.End();
        if (objDrag && objDrag->localPosition.x <= kSeaX) {
            HideHint();
            idiom::LockRelay(objDrag);
            idiom::WinCheck();
            return;
        }
        idiom::Miss(objDrag, posDefault);
    }

    void TapCoconutTree() {
        idiom::PlayClip(audioClip);
        idiom::Shake(rect, kTreeShake);
    }

    void DragItem() { idiom::FollowUnder(objDragOther, parentDragOther, true); }

    void EndDragItem() {
        idiom::GoHome(objDragOther, parentEndDragOther);
        idiom::Miss(objDragOther, posDefaultOther);
    }

    void DragDecoy(fw::Node* n) { decoys_.Drag(n); }
    void EndDragDecoy(fw::Node* n) { decoys_.End(n); }

private:
    idiom::Slide slide_ = idiom::Slide::X();
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_237);

}  // namespace game
