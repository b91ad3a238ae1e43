// Level_224: the snowman is not finished. The carrot goes on as its nose and the hat on its
// head, in either order and each right on its spot; the hint moves on to the step left.
// Both done, the level is won.
#include "idioms/Idioms.h"
#include "levels/target_drop/PairDropLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_224 : public PairDropLevel {
    FW_CLASS(Level_224)
public:
    fw::Ref<fw::Node> objDrag1After, objDrag2After;   // each in its place
    fw::Ref<fw::Node> hint1, hint2;                   // the step hints
    bool done1 = false, done2 = false;

    // Reach of each spot, world units.
    static constexpr float kRadius = 0.3f;

    void Reflect(fw::Reflector& r) override {
        PairDropLevel::Reflect(r);
        r.field("objDrag1After", objDrag1After);
        r.field("objDrag2After", objDrag2After);
        r.field("hint1", hint1);
        r.field("hint2", hint2);
        r.handler("DragItem1", &Level_224::DragItem1);
        r.handler("EndDragItem1", &Level_224::EndDragItem1);
        r.handler("DragItem2", &Level_224::DragItem2);
        r.handler("EndDragItem2", &Level_224::EndDragItem2);
    }

    void Validate(fw::ValidationReport& report) const override {
        PairDropLevel::Validate(report);
        idiom::Need(report, {{"objDrag1After", &objDrag1After},
                           {"objDrag2After", &objDrag2After},
                           {"hint1", &hint1},
                           {"hint2", &hint2}});
    }

    void Start() override {
        PairDropLevel::Start();
        done1 = done2 = false;
    }

    void OnUpdate() override {
        Level::OnUpdate();
        if (!done1 || !done2) return;
        HideHint();
        idiom::WinCheck();
    }

    void DragItem1() { idiom::FollowZ(objDrag1); }

    void EndDragItem1() {
        if (!idiom::Dropped(objDrag1, target1, kRadius)) {
            idiom::Miss(objDrag1, posDefault1);
            return;
        }
        done1 = true;
        idiom::Replace(hint1, hint2);
        idiom::Replace(objDrag1, objDrag1After);
        idiom::Report(this);
    }

    void DragItem2() { idiom::FollowZ(objDrag2); }

    void EndDragItem2() {
        if (!idiom::Dropped(objDrag2, target2, kRadius)) {
            idiom::Miss(objDrag2, posDefault2);
            return;
        }
        done2 = true;
        idiom::Replace(hint2, hint1);
        idiom::Replace(objDrag2, objDrag2After);
        idiom::Report(this);
    }
};

FW_REGISTER(Level_224);

}  // namespace game
