// Level_174: a kitten is shut in a box. The lid slides sideways; slid right off the box
// it frees the kitten and the level is won, otherwise it slides back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_174 : public Level {
    FW_CLASS(Level_174)
public:
    fw::Ref<fw::Node> objDrag, target;
    float offsetWin = 0.5f;          // reach of the target, world units (template)
    fw::Vec2 posDefault;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("offsetWin", offsetWin);
        r.handler("Drag", &Level_174::Drag);
        r.handler("EndDrag", &Level_174::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}});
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
        idiom::LockRelay(objDrag);
        idiom::WinCheck();
    }

private:
    idiom::Slide slide_ = idiom::Slide::X();
};

FW_REGISTER(Level_174);

}  // namespace game
