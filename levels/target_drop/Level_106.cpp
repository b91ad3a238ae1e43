// Level_106: a messy room. The laundry basket set down on either end of the pile of
// clothes swallows them (the pile shrinks away, then the level is won); set down anywhere
// else it goes back. The potted plant only wobbles when tapped.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

// The report does not run the base: the pile shrinks away, then the win check.

class Level_106 : public Level {
    FW_CLASS(Level_106)
public:
    fw::Ref<fw::Node> objDrag, target1, target2;
    fw::Ref<fw::Node> clother;             // the pile of clothes
    fw::Ref<fw::Node> tree, rectTree;      // the plant's button and the picture it shakes
    float offset = 0.86f;                  // reach of either end, world units (template)
    fw::Vec2 posDefault;

    // The pile shrinks away over this, seconds.
    static constexpr float kShrinkSeconds = 0.5f;
    // The plant's shake, degrees.
    static constexpr float kTreeShake = 3.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target1", target1);
        r.field("target2", target2);
        r.field("clother", clother);
        r.field("tree", tree);
        r.field("rectTree", rectTree);
        r.field("offset", offset);
        r.handler("DragItem", &Level_106::DragItem);
        r.handler("EndDragItemWithTarget", &Level_106::EndDragItemWithTarget);
        r.handler("TapTree", &Level_106::TapTree);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"target1", &target1},
                           {"target2", &target2},
                           {"clother", &clother},
                           {"tree", &tree},
                           {"rectTree", &rectTree}});
    }

    void Start() override { posDefault = idiom::DefaultPosition(objDrag); }

    void OnUpdate() override {
        if (!clother) {
            idiom::WinCheck();
            return;
        }
        fw::Tw::Scale(clother, 0.f, kShrinkSeconds)->OnComplete([] { idiom::WinCheck(); });
    }

    void DragItem() { idiom::FollowHidingHint(this, objDrag); }

    void EndDragItemWithTarget() {
        if (idiom::Dropped(objDrag, target1, offset) || idiom::Dropped(objDrag, target2, offset)) {
            idiom::Report(this);
            idiom::LockRelay(objDrag);
            return;
        }
        idiom::Miss(objDrag, posDefault);
    }

    void TapTree() {
        idiom::PlayTap();
        HideHint();
        idiom::SetButton(tree, false);
        fw::Ref<fw::Node> btn = tree;
        idiom::Shake(rectTree, kTreeShake)->OnComplete([btn] {
            idiom::SetButton(btn.get(), true);
        });
    }
};

FW_REGISTER(Level_106);

}  // namespace game
