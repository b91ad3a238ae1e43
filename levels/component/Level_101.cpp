// Level_101: the puzzle lives in a component of the template (the ice cube dropped into the
// hot tea). On its step report the script hides `before` (the steam) and runs the win check;
// it does not run the base.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_101 : public Level {
    FW_CLASS(Level_101)
public:
    fw::Ref<fw::Node> before;  // hidden when the step is done

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("before", before);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"before", &before}});
    }

    void OnUpdate() override {
        idiom::Hide(before);
        if (idiom::Live(this)) idiom::WinCheck();
    }
};

FW_REGISTER(Level_101);

}  // namespace game
