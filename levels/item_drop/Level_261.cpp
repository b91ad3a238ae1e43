// Level_261: a ladybird sits in the rain. The maple leaf, tipped while carried, held over her
// stays there as a little umbrella. The feather and the blossom are decoys; tapping the cloud
// only shifts the rain. The drop, the tilt and the decoys are the family's rule, read from the
// template; the level adds the cloud.
#include "idioms/Idioms.h"
#include "levels/item_drop/ItemDropLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_261 : public ItemDropLevel {
    FW_CLASS(Level_261)
public:
    fw::Ref<fw::Node> Obj1, Obj2;                // the two pictures of the rain
    fw::ClipPtr audioClip;                       // the cloud's rumble
    int k = 0;                                   // taps on the cloud

    void Reflect(fw::Reflector& r) override {
        ItemDropLevel::Reflect(r);
        r.field("Obj1", Obj1);
        r.field("Obj2", Obj2);
        r.field("audioClip", audioClip);
        r.handler("TapObj", &Level_261::TapObj);
    }

    void Validate(fw::ValidationReport& report) const override {
        ItemDropLevel::Validate(report);
        idiom::Need(report, {{"Obj1", &Obj1}, {"Obj2", &Obj2}});
    }

    void Start() override {
        ItemDropLevel::Start();
        k = 0;
    }

    void TapObj() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        ++k;
        if (k % 2 == 1)
            idiom::Replace(Obj1, Obj2);
        else
            idiom::Replace(Obj2, Obj1);
    }
};

FW_REGISTER(Level_261);

}  // namespace game
