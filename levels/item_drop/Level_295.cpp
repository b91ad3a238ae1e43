// Level_295: a sheep stands in the lane and the car can't pass. Led well off the road, the
// sheep goes back to graze in its field; honking only shakes the car.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_295 : public Level {
    FW_CLASS(Level_295)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the sheep, its spot on the road, sheep grazing
    fw::Ref<fw::Node> Obj;                       // the car, shaken by a honk
    fw::ClipPtr audioClip;                       // the honk
    fw::Vec2 v;
    bool boolItem = false;

    // The car's shake, degrees.
    static constexpr float kShake = 1.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.field("Obj", Obj);
        r.field("audioClip", audioClip);
        r.handler("DragItem", &Level_295::DragItem);
        r.handler("EndDrag", &Level_295::EndDrag);
        r.handler("TapItem", &Level_295::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}, {"Obj", &Obj}});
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
        if (idiom::Dropped(Item, Pos, idiom::kDropRadius, idiom::Drop::Away))
            idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
        else
            idiom::Miss(Item, v);
    }

    void TapItem() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        idiom::Shake(Obj, kShake);
    }
};

FW_REGISTER(Level_295);

}  // namespace game
