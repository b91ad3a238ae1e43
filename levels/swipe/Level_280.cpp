// Level_280: someone is singing behind the shower curtain. A swipe across the curtain (the
// drag that ends on it) pulls it open; the soap can be dragged but always slips back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_280 : public Level {
    FW_CLASS(Level_280)
public:
    fw::Ref<fw::Node> curtain, curtainAfter;   // drawn, pulled open
    fw::Ref<fw::Node> objDrag;                 // decoy
    fw::Vec2 posDefault;                       // default position of objDrag
    bool isWin = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("curtain", curtain);
        r.field("curtainAfter", curtainAfter);
        r.field("objDrag", objDrag);
        r.handler("Swipe", &Level_280::Swipe);
        r.handler("Drag", &Level_280::Drag);
        r.handler("EndDrag", &Level_280::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"curtain", &curtain},
                           {"curtainAfter", &curtainAfter},
                           {"objDrag", &objDrag}});
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
        isWin = false;
    }

    void OnUpdate() override {
        Level::OnUpdate();
        isWin = true;
        DOWin();
    }

    void Swipe() {
        if (isWin) return;
        HideHint();
        idiom::Replace(curtain, curtainAfter);
        idiom::Report(this);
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
