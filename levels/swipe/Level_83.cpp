// Level_83: a thief creeps past the security camera, which stares at the wrong wall. A
// swipe to the left turns the camera round onto the thief. The script checks the swipe
// flag on its physics step.
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_83 : public Level {
    FW_CLASS(Level_83)
public:
    fw::Ref<fw::Node> Eye, Eye1;   // the camera looking right, turned to the left
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Eye", Eye);
        r.field("Eye1", Eye1);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Eye", &Eye},
                           {"Eye1", &Eye1}});
    }

    void Start() override { boolItem = false; }

    void FixedUpdate() override {
        if (boolItem || !idiom::Live(this) || !idiom::Consume(Swipes::swipeL)) return;
        boolItem = true;
        idiom::Replace(Eye, Eye1);
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_83);

}  // namespace game
