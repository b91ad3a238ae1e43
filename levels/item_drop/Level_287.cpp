// Level_287: the canvas on the easel is still blank. The paintbrush, carried tipped, set on
// the canvas paints the picture and stays there; the spoon, the banana and the sock are
// decoys (the template gives the rule all of that), and tapping the easel only makes it
// wobble.
#include "idioms/Idioms.h"
#include "levels/item_drop/ItemDropLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_287 : public ItemDropLevel {
    FW_CLASS(Level_287)
public:
    fw::Ref<fw::Node> Obj2;    // the easel, shaken by a tap
    fw::ClipPtr audioClip;     // the easel's creak

    // The easel's wobble, degrees.
    static constexpr float kWobble = 1.f;

    void Reflect(fw::Reflector& r) override {
        ItemDropLevel::Reflect(r);
        r.field("Obj2", Obj2);
        r.field("audioClip", audioClip);
        r.handler("TapItem", &Level_287::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        ItemDropLevel::Validate(report);
        idiom::Need(report, {{"Obj2", &Obj2}});
    }

    void TapItem() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        idiom::Shake(Obj2, kWobble);
    }
};

FW_REGISTER(Level_287);

}  // namespace game
