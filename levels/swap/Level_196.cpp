// Level_196: the family photos hang over the wrong name plates. Dropping Mum's or Dad's
// photo onto the other makes them trade places and solves the level; a drop elsewhere
// sends both home. The baby's photo is already right and simply goes back.
#include "idioms/Idioms.h"
#include "levels/swap/PaintingSwapLevel.h"
#include "platform/scene/Registry.h"

namespace game {

// The third photo hangs right already: carried about, it goes back without a sound.

class Level_196 : public PaintingSwapLevel {
    FW_CLASS(Level_196)
public:
    fw::Ref<fw::Node> Paint3;
    fw::Vec2 v3;

    void Reflect(fw::Reflector& r) override {
        PaintingSwapLevel::Reflect(r);
        r.field("Paint3", Paint3);
        r.handler("DragPaint3", &Level_196::DragPaint3);
        r.handler("EndDragPaint3", &Level_196::EndDragPaint3);
    }

    void Validate(fw::ValidationReport& report) const override {
        PaintingSwapLevel::Validate(report);
        idiom::Need(report, {{"Paint3", &Paint3}});
    }

    void Start() override {
        PaintingSwapLevel::Start();
        v3 = idiom::DefaultPosition(Paint3);
    }

    void DragPaint3() {
        if (_boolDrag1) return;
        idiom::FollowUnder(Paint3, ParentObj_2);
    }

    void EndDragPaint3() {
        if (_boolDrag1) return;
        idiom::GoHome(Paint3, ParentObj_1);
        idiom::SnapBack(Paint3, v3);
    }
};

FW_REGISTER(Level_196);

}  // namespace game
