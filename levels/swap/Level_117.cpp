// Level_117: a ball went through the wall. The framed picture dropped over the hole hangs
// exactly there and hides it (the level is won); dropped anywhere else it goes back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_117 : public Level {
    FW_CLASS(Level_117)
public:
    fw::Ref<fw::Node> Paint1, Paint2;   // the picture, the hole it must cover
    fw::Vec2 v1;
    bool _boolDrag1 = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Paint1", Paint1);
        r.field("Paint2", Paint2);
        r.handler("DragPaint1", &Level_117::DragPaint1);
        r.handler("EndDragPaint1", &Level_117::EndDragPaint1);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Paint1", &Paint1}, {"Paint2", &Paint2}});
    }

    void Start() override { v1 = idiom::DefaultPosition(Paint1); }

    void DragPaint1() {
        if (_boolDrag1) return;
        idiom::Follow(Paint1);
    }

    void EndDragPaint1() {
        if (_boolDrag1) return;
        if (!idiom::Dropped(Paint1, Paint2, idiom::kDropRadius, idiom::Drop::Inside)) {
            idiom::Miss(Paint1, v1);
            return;
        }
        Paint1->localPosition = Paint2->localPosition;
        _boolDrag1 = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_117);

}  // namespace game
