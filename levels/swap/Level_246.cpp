// Level_246: a wilted rose in the vase. Either the wilted rose goes into the bin (it
// vanishes and the fresh rose glides into the vase) or the fresh rose goes into the vase
// (the wilted one fades away); both win. Dropped anywhere else, each goes back. The other
// things on the table are decoys: picked up, they go back with the fail sound.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

class Level_246 : public Level {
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

    fw::Ref<fw::Node> objDrag1, objDrag2, target1, target2;
    fw::Ref<fw::Node> parentDrag, parentEndDrag;   // drag parent, home parent
    std::vector<fw::Ref<fw::Node>> decoys;
    fw::Vec2 posDefault1, posDefault2;

    // Reach of each target, world units.
    static constexpr float kRadius1 = 1.25f;
    static constexpr float kRadius2 = 1.5f;
    // The fresh rose glides in, the wilted one fades, seconds.
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.25f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.field("target1", target1);
        r.field("target2", target2);
        r.field("parentDrag", parentDrag);
        r.field("parentEndDrag", parentEndDrag);
        r.field("decoys", decoys);
        r.handler("DragItem1", &Level_246::DragItem1);
        r.handler("EndDragItem1", &Level_246::EndDragItem1);
        r.handler("DragItem2", &Level_246::DragItem2);
        r.handler("EndDragItem2", &Level_246::EndDragItem2);
        r.handler("DragDecoy", &Level_246::DragDecoy);
        r.handler("EndDragDecoy", &Level_246::EndDragDecoy);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag1", &objDrag1},
                           {"objDrag2", &objDrag2},
                           {"target1", &target1},
                           {"target2", &target2},
                           {"parentDrag", &parentDrag},
                           {"parentEndDrag", &parentEndDrag}});
    }

    void Start() override {
        posDefault1 = idiom::DefaultPosition(objDrag1);
        posDefault2 = idiom::DefaultPosition(objDrag2);
        decoys_.Reset(decoys);
    }

    void DragDecoy(fw::Node* n) { decoys_.Drag(n); }
    void EndDragDecoy(fw::Node* n) { decoys_.End(n); }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::WinCheck();
    }

    void DragItem1() { idiom::FollowUnder(objDrag1, parentDrag, true); }

    void EndDragItem1() {
        idiom::GoHome(objDrag1, parentEndDrag);
        if (!idiom::Dropped(objDrag1, target1, kRadius1)) {
            idiom::Miss(objDrag1, posDefault1);
            return;
        }
        HideHint();
        idiom::LockRelay(objDrag1);
        idiom::LockRelay(objDrag2);
        FadeAway(objDrag1, 0.f);
        fw::Tw::LocalMove(objDrag2, {posDefault1.x, posDefault1.y, 0}, kGlideSeconds);
        idiom::Report(this);
    }

    void DragItem2() { idiom::FollowUnder(objDrag2, parentDrag, true); }

    void EndDragItem2() {
        idiom::GoHome(objDrag2, parentEndDrag);
        if (!idiom::Dropped(objDrag2, target2, kRadius2)) {
            idiom::Miss(objDrag2, posDefault2);
            return;
        }
        HideHint();
        idiom::LockRelay(objDrag1);
        idiom::LockRelay(objDrag2);
        idiom::SnapBack(objDrag2, posDefault1);
        FadeAway(objDrag1, kFadeSeconds);
        idiom::Report(this);
    }

private:
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_246);

}  // namespace game
