// Level_225: a component of the template (the real drop) reports the solving step; the
// script then swaps the before/after pair, locks the two decoys and runs the win check.
// The decoys are served by one handler pair that finds their places by name.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_225 : public Level {
    FW_CLASS(Level_225)
public:
    fw::Ref<fw::Node> objB, objA;               // before / after pair
    fw::Ref<fw::Node> objDrag1, objDrag2;       // decoys
    fw::Ref<fw::Node> parentBefore, parentAfter; // home parent, drag parent of the decoys

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objB", objB);
        r.field("objA", objA);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.field("parentBefore", parentBefore);
        r.field("parentAfter", parentAfter);
        r.handler("DragItem", &Level_225::DragItem);
        r.handler("EndDrag", &Level_225::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objB", &objB},
                           {"objA", &objA},
                           {"objDrag1", &objDrag1},
                           {"objDrag2", &objDrag2},
                           {"parentBefore", &parentBefore},
                           {"parentAfter", &parentAfter}});
    }

    void Start() override { homes_.Add({objDrag1, objDrag2}); }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(objB, objA);
        idiom::LockRelay(objDrag1);
        idiom::LockRelay(objDrag2);
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void DragItem(fw::Node* node) { idiom::FollowUnder(node, parentAfter, true); }

    void EndDrag(fw::Node* node) {
        idiom::GoHome(node, parentBefore);
        homes_.Miss(node);
    }

private:
    idiom::Homes homes_;
};

FW_REGISTER(Level_225);

}  // namespace game
