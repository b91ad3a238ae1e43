// Level_295: a sheep stands in the lane and the car can't pass. Led well off the road, the
// sheep goes back to graze in its field; honking only shakes the car. The drop away from the
// road is the family's rule, read from the template; the level adds the horn.
#include "idioms/Idioms.h"
#include "levels/item_drop/ItemDropLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_295 : public ItemDropLevel {
    FW_CLASS(Level_295)
public:
    fw::Ref<fw::Node> Obj;                       // the car, shaken by a honk
    fw::ClipPtr audioClip;                       // the honk

    // The car's shake, degrees.
    static constexpr float kShake = 1.f;

    void Reflect(fw::Reflector& r) override {
        ItemDropLevel::Reflect(r);
        r.field("Obj", Obj);
        r.field("audioClip", audioClip);
        r.handler("TapItem", &Level_295::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        ItemDropLevel::Validate(report);
        idiom::Need(report, {{"Obj", &Obj}});
    }

    void TapItem() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        idiom::Shake(Obj, kShake);
    }
};

FW_REGISTER(Level_295);

}  // namespace game
