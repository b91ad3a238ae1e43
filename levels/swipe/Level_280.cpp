// Level_280: someone is singing behind the shower curtain. A swipe across the curtain, the
// way it gathers, pulls it open (the swipe-report rule); the soap can be dragged but always
// slips back with the fail sound.
#include "idioms/Idioms.h"
#include "levels/swipe/SwipeReportLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_280 : public SwipeReportLevel {
    FW_CLASS(Level_280)
public:
    fw::Ref<fw::Node> objDrag;   // decoy
    fw::Vec2 posDefault;         // default position of objDrag

    void Reflect(fw::Reflector& r) override {
        SwipeReportLevel::Reflect(r);
        r.field("objDrag", objDrag);
        r.handler("Drag", &Level_280::Drag);
        r.handler("EndDrag", &Level_280::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        SwipeReportLevel::Validate(report);
        idiom::Need(report, {{"objDrag", &objDrag}});
    }

    void Start() override {
        SwipeReportLevel::Start();
        posDefault = idiom::DefaultPosition(objDrag);
    }

    void Drag() {
        if (isWin) return;
        idiom::FollowZ(objDrag);
    }

    void EndDrag() {
        if (isWin) return;
        idiom::Miss(objDrag, posDefault);
    }
};

FW_REGISTER(Level_280);

}  // namespace game
