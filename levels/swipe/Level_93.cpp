// Level_93: something creaks in the dark attic, and the torch only lights the floor. A
// swipe up turns the beam to the rafters, where the ghost was hiding.
#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "levels/swipe/SwipeTurnLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_93 : public SwipeTurnLevel {
    FW_CLASS(Level_93)
public:
    fw::Ref<fw::Node> Ghost;   // found in the beam

    Level_93() : SwipeTurnLevel(Swipes::swipeU) {}

    void Reflect(fw::Reflector& r) override {
        SwipeTurnLevel::Reflect(r);
        r.field("Ghost", Ghost);
    }

    void Validate(fw::ValidationReport& report) const override {
        SwipeTurnLevel::Validate(report);
        idiom::Need(report, {{"Ghost", &Ghost}});
    }

protected:
    void Turn() override {
        idiom::Hide(Flashlight);
        idiom::ShowAll({Flashlight1, Ghost});
    }
};

FW_REGISTER(Level_93);

}  // namespace game
