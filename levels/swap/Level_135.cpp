// Level_135: the rubbish bin is on fire. The extinguisher brought to the fire covers it in
// foam and puts it out (the level is won); brought anywhere else it goes back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_135 : public Level {
    FW_CLASS(Level_135)
public:
    fw::Ref<fw::Node> Paint1, Paint2;   // the extinguisher, the foam it leaves
    fw::Ref<fw::Node> Pos;              // the fire's spot
    fw::Ref<fw::Node> Fire1, Fire2;     // burning, put out
    fw::Vec2 v1;
    bool _boolDrag = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Paint1", Paint1);
        r.field("Paint2", Paint2);
        r.field("Pos", Pos);
        r.field("Fire1", Fire1);
        r.field("Fire2", Fire2);
        r.handler("DragWater", &Level_135::DragWater);
        r.handler("EndDragWater", &Level_135::EndDragWater);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Paint1", &Paint1},
                           {"Paint2", &Paint2},
                           {"Pos", &Pos},
                           {"Fire1", &Fire1},
                           {"Fire2", &Fire2}});
    }

    void Start() override { v1 = idiom::DefaultPosition(Paint1); }

    void DragWater() {
        if (_boolDrag) return;
        idiom::Follow(Paint1);
    }

    void EndDragWater() {
        if (_boolDrag) return;
        if (!idiom::Dropped(Paint1, Pos, idiom::kDropRadius, idiom::Drop::Inside)) {
            idiom::Miss(Paint1, v1);
            return;
        }
        _boolDrag = true;
        idiom::Replace(Paint1, Paint2);
        idiom::Replace(Fire1, Fire2);
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_135);

}  // namespace game
