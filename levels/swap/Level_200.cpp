// Level_200: snack time. Dropping the bread onto the jam (or the jam onto the bread) makes a
// sandwich: both are put away, the sandwich and the happy kid appear, and the level is won.
// A drop elsewhere sends both home.
#include "idioms/Idioms.h"
#include "levels/swap/PaintingSwapLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_200 : public PaintingSwapLevel {
    FW_CLASS(Level_200)
public:
    fw::Ref<fw::Node> Obj1, Obj2;   // shown when the two meet

    void Reflect(fw::Reflector& r) override {
        PaintingSwapLevel::Reflect(r);
        r.field("Obj1", Obj1);
        r.field("Obj2", Obj2);
    }

    void Validate(fw::ValidationReport& report) const override {
        PaintingSwapLevel::Validate(report);
        idiom::Need(report, {{"Obj1", &Obj1},
                           {"Obj2", &Obj2}});
    }

protected:
    // The two are put away and the pair of Obj1 and Obj2 shows (no exchange of places).
    void Trade() override {
        idiom::HideAll({Paint1, Paint2});
        idiom::ShowAll({Obj1, Obj2});
    }
};

FW_REGISTER(Level_200);

}  // namespace game
