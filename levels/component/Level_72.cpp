// Level_72: the puzzle lives in a component of the template (the jar lid pulled off). On
// its step report the script disables the pointer event relay objDrag, so the solved
// object takes no more drags, and runs the win check.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/input/PointerRelay.h"
#include "platform/scene/Registry.h"

namespace fw {
class PointerRelay;
}

namespace game {

class Level_72 : public Level {
    FW_CLASS(Level_72)
public:
    fw::Ref<fw::PointerRelay> objDrag;  // the relay of the node the player drags

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        if (objDrag) objDrag->SetEnabled(false);
        if (idiom::Live(this)) idiom::WinCheck();
    }
};

FW_REGISTER(Level_72);

}  // namespace game
