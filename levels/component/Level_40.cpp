// Level_40: the puzzle lives in a component of the template (the sofa cushion that is
// dragged off the seat). On its step report the script takes the cushion (`seat`) away and
// runs the win check. `tap` serves the scenery the player may poke: it does nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_40 : public Level {
    FW_CLASS(Level_40)
public:
    fw::Ref<fw::Node> seat;  // hidden when the step is done

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("seat", seat);
        r.handler("tap", &Level_40::tap);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"seat", &seat}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Hide(seat);
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void tap() {}
};

FW_REGISTER(Level_40);

}  // namespace game
