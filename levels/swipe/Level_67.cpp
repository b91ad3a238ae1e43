// Level_67: the afternoon sun glares on the television. A swipe down pulls the blind; the
// cabinet's two doors open and close on a tap (sunglasses inside, but they do not help).
#include "idioms/Idioms.h"
#include "levels/swipe/SwipeTurnLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_67 : public SwipeTurnLevel {
    FW_CLASS(Level_67)
public:
    fw::Ref<fw::Node> CabinetWingRight, CabinetWingRight1;        // right door closed, open
    fw::Ref<fw::Node> CabinetWingLeft, CabinetWingLeft1;          // left door closed, open
    fw::ClipPtr audioClip;                                        // the doors' creak
    bool isRightOpen = false, isLeftOpen = false;

    void Reflect(fw::Reflector& r) override {
        SwipeTurnLevel::Reflect(r);
        r.field("CabinetWingRight", CabinetWingRight);
        r.field("CabinetWingRight1", CabinetWingRight1);
        r.field("CabinetWingLeft", CabinetWingLeft);
        r.field("CabinetWingLeft1", CabinetWingLeft1);
        r.field("audioClip", audioClip);
        r.handler("TapCabinetRight", &Level_67::TapCabinetRight);
        r.handler("TapCabinetLeft", &Level_67::TapCabinetLeft);
    }

    void Validate(fw::ValidationReport& report) const override {
        SwipeTurnLevel::Validate(report);
        idiom::Need(report, {{"CabinetWingRight", &CabinetWingRight},
                           {"CabinetWingRight1", &CabinetWingRight1},
                           {"CabinetWingLeft", &CabinetWingLeft},
                           {"CabinetWingLeft1", &CabinetWingLeft1}});
    }

    void Start() override {
        SwipeTurnLevel::Start();
        isRightOpen = isLeftOpen = false;
    }

    void TapCabinetRight() {
        if (boolItem) return;
        Toggle(isRightOpen, CabinetWingRight, CabinetWingRight1);
    }

    void TapCabinetLeft() {
        if (boolItem) return;
        Toggle(isLeftOpen, CabinetWingLeft, CabinetWingLeft1);
    }

private:
    void Toggle(bool& open, fw::Node* closed, fw::Node* opened) {
        open = !open;
        if (open)
            idiom::Replace(closed, opened);
        else
            idiom::Replace(opened, closed);
        idiom::PlayClip(audioClip);
    }
};

FW_REGISTER(Level_67);

}  // namespace game
