// Level_289: a sandcastle without its flag. The flag dropped on the top tower finishes it and
// the sulk goes; tapping the bucket tips it out into another tower and turns the hint to its
// second picture.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_289 : public Level {
    FW_CLASS(Level_289)
public:
    fw::Ref<fw::Node> Item, Pos, Item1, nc;      // the flag, the top, the flag planted, the sulk
    fw::Ref<fw::Node> Obj, Obj1;                 // the bucket full, tipped out
    fw::Ref<fw::Node> Hint, Hint1;               // the hint's two pictures
    fw::ClipPtr audioClip;                       // the bucket's plop
    fw::Vec2 v;
    bool boolItem = false;

    // Reach of the top tower, world units.
    static constexpr float kRadius = 1.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.field("nc", nc);
        r.field("Obj", Obj);
        r.field("Obj1", Obj1);
        r.field("Hint", Hint);
        r.field("Hint1", Hint1);
        r.field("audioClip", audioClip);
        r.handler("DragItem", &Level_289::DragItem);
        r.handler("EndDrag", &Level_289::EndDrag);
        r.handler("TapItem", &Level_289::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Item1", &Item1},
                           {"nc", &nc},
                           {"Obj", &Obj},
                           {"Obj1", &Obj1},
                           {"Hint", &Hint},
                           {"Hint1", &Hint1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Item, Pos, kRadius))
            idiom::ItemSuccess(this, boolItem, {Item, nc}, {Item1});
        else
            idiom::Miss(Item, v);
    }

    void TapItem() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        idiom::Replace(Obj, Obj1);
        idiom::Replace(Hint, Hint1);
    }
};

FW_REGISTER(Level_289);

}  // namespace game
