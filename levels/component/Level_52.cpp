// Level_52: the puzzle lives in a component of the template (the coin dropped into the piggy
// bank). On its step report the script swaps the before/after pair and runs the win check.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_52 : public Level {
    FW_CLASS(Level_52)
public:
    fw::Ref<fw::Node> objBefore, objAfter;  // before / after pair

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objBefore", objBefore);
        r.field("objAfter", objAfter);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objBefore", &objBefore}, {"objAfter", &objAfter}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(objBefore, objAfter);
        if (idiom::Live(this)) idiom::WinCheck();
    }
};

FW_REGISTER(Level_52);

}  // namespace game
