// Level_42: a chilly night. The blanket lies rolled up at the head of the bed; a swipe down
// spreads it over the sleeper. The fan blowing at the bed is a decoy: it only goes back.
#include "idioms/Idioms.h"
#include "levels/swipe/SwipeTurnLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_42 : public SwipeTurnLevel {
    FW_CLASS(Level_42)
public:
    fw::Ref<fw::Node> Fan;                  // decoy
    fw::Vec2 v;                             // default position of Fan

    void Reflect(fw::Reflector& r) override {
        SwipeTurnLevel::Reflect(r);
        r.field("Fan", Fan);
        r.handler("DargItem", &Level_42::DargItem);
        r.handler("EndDarg", &Level_42::EndDarg);
    }

    void Validate(fw::ValidationReport& report) const override {
        SwipeTurnLevel::Validate(report);
        idiom::Need(report, {{"Fan", &Fan}});
    }

    void Start() override {
        SwipeTurnLevel::Start();
        v = idiom::DefaultPosition(Fan);
    }

    void DargItem() {
        if (boolItem) return;
        idiom::Follow(Fan);
    }

    void EndDarg() {
        if (boolItem) return;
        idiom::Miss(Fan, v);
    }
};

FW_REGISTER(Level_42);

}  // namespace game
