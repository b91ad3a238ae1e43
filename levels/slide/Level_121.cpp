// Level_121: the car honks behind the garage door. The door slides only upwards (it never
// drops below its closed place); raised up to its open place it lets the car out and the
// level is won, otherwise it drops back shut.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_121 : public Level {
    FW_CLASS(Level_121)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> before;        // hidden once the door is open
    float offsetWin = 0.5f;          // reach of the open place, world units (template)
    fw::Vec2 posDefault;

    // The door's local y never goes below this, parent units.
    static constexpr float kSlideMinY = 450;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("before", before);
        r.field("offsetWin", offsetWin);
        r.handler("Drag", &Level_121::Drag);
        r.handler("EndDrag", &Level_121::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}, {"before", &before}});
    }

    void Start() override { posDefault = idiom::DefaultPosition(objDrag); }

    void Drag() {
        if (IsHintShown()) HideHint();
        slide_.Drag(objDrag);
    }

    void EndDrag() {
        slide_.End();
        if (!idiom::Dropped(objDrag, target, offsetWin)) {
            idiom::Miss(objDrag, posDefault);
            return;
        }
        idiom::Hide(before);
        idiom::LockRelay(objDrag);
        idiom::WinCheck();
    }

private:
    idiom::Slide slide_ = idiom::Slide::Y().Min(kSlideMinY);
};

FW_REGISTER(Level_121);

}  // namespace game
