// Level_202: three objects cover a fourth (the Sun); they come off one at a time, the top
// one first, each by dragging it far enough from the Sun. The third report solves the
// level. Two more objects are decoys that always snap back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_202 : public Level {
    FW_CLASS(Level_202)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, objDrag3;    // taken off in the order 3, 2, 1
    fw::Ref<fw::Node> objDragOther1, objDragOther2;    // decoys
    fw::Ref<fw::Node> Sun;
    fw::Ref<fw::Node> hint1, hint2, hint3;             // the hint's three steps
    int k = 0;                                         // reports so far

    // Local distance from the Sun that counts as off, parent units.
    static constexpr float kAwayDistance = 90;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.field("objDrag3", objDrag3);
        r.field("objDragOther1", objDragOther1);
        r.field("objDragOther2", objDragOther2);
        r.field("Sun", Sun);
        r.field("hint1", hint1);
        r.field("hint2", hint2);
        r.field("hint3", hint3);
        r.handler("DragItem", &Level_202::DragItem);
        r.handler("EndDrag", &Level_202::EndDrag);
        r.handler("DragItemOther", &Level_202::DragItemOther);
        r.handler("EndDragOther", &Level_202::EndDragOther);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag1", &objDrag1},
                           {"objDrag2", &objDrag2},
                           {"objDrag3", &objDrag3},
                           {"objDragOther1", &objDragOther1},
                           {"objDragOther2", &objDragOther2},
                           {"Sun", &Sun},
                           {"hint1", &hint1},
                           {"hint2", &hint2},
                           {"hint3", &hint3}});
    }

    void Start() override {
        homes_.Add({objDrag1, objDrag2, objDrag3, objDragOther1, objDragOther2});
        idiom::LockRelay(objDrag1);
        idiom::LockRelay(objDrag2);
        k = 0;
    }

    void OnUpdate() override {
        Level::OnUpdate();
        if (++k == 3) {
            HideHint();
            idiom::WinCheck();
        }
    }

    void DragItem(fw::Node* node) { idiom::FollowZ(node); }

    void EndDrag(fw::Node* node) {
        if (!node) return;
        if (!idiom::Passes(idiom::Drop::Beyond, idiom::LocalDistance(node, Sun), kAwayDistance)) {
            homes_.Miss(node);
            return;
        }
        idiom::LockRelay(node);
        if (node == objDrag3.get()) {
            idiom::UnlockRelay(objDrag2);
            idiom::Report(this);
            idiom::Replace(hint1, hint2);
        } else if (node == objDrag2.get()) {
            idiom::UnlockRelay(objDrag1);
            idiom::Report(this);
            idiom::Replace(hint2, hint3);
        } else if (node == objDrag1.get()) {
            idiom::Report(this);
        }
    }

    void DragItemOther(fw::Node* node) { idiom::FollowHidingHint(this, node); }

    void EndDragOther(fw::Node* node) { homes_.Miss(node); }

private:
    idiom::Homes homes_;
};

FW_REGISTER(Level_202);

}  // namespace game
