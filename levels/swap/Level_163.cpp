// Level_163: the new shop opens today. The scissors brought to the ribbon cut it (the
// scissors go back to their cushion and the level is won); anywhere else they only go back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_163 : public Level {
    FW_CLASS(Level_163)
public:
    fw::Ref<fw::Node> Scissior;          // the scissors
    fw::Ref<fw::Node> Pos;               // the ribbon's middle
    fw::Ref<fw::Node> Paint1, Paint2;    // the ribbon whole, the ribbon cut
    fw::Vec2 v1;
    bool _boolDrag = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Scissior", Scissior);
        r.field("Pos", Pos);
        r.field("Paint1", Paint1);
        r.field("Paint2", Paint2);
        r.handler("DragWater", &Level_163::DragWater);
        r.handler("EndDragWater", &Level_163::EndDragWater);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Scissior", &Scissior},
                           {"Pos", &Pos},
                           {"Paint1", &Paint1},
                           {"Paint2", &Paint2}});
    }

    void Start() override { v1 = idiom::DefaultPosition(Scissior); }

    void DragWater() {
        if (_boolDrag) return;
        idiom::Follow(Scissior);
    }

    void EndDragWater() {
        if (_boolDrag) return;
        if (!idiom::Dropped(Scissior, Pos, idiom::kDropRadius, idiom::Drop::Inside)) {
            idiom::Miss(Scissior, v1);
            return;
        }
        _boolDrag = true;
        idiom::Replace(Paint1, Paint2);
        idiom::SnapBack(Scissior, v1);
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_163);

}  // namespace game
