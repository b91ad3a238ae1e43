// Level_108: a phone rings somewhere. Tapping the bag opens it and brings the phone out
// (and offers the second hint); the phone's own component reports when it reaches its
// owner, and the script hides the second hint and runs the win check. The banana is a decoy
// that always goes back; while it is dragged the bag does not open.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_108 : public Level {
    FW_CLASS(Level_108)
public:
    // After a tap on the bag while the hint is shown, the second hint follows after this.
    static constexpr float kHint2DelaySeconds = 0.25f;

    fw::ClipPtr openBag;                    // the bag opening
    fw::Ref<fw::Node> btnBag;               // the bag (a button)
    fw::Ref<fw::Node> phone;                // shown when the bag opens
    fw::Ref<fw::Node> hint2, btnHint2;      // second hint and the button that sells it
    fw::Ref<fw::Node> objDrag;              // decoy
    fw::Vec2 posDefault;                    // the decoy's default local position
    bool isDrag = false;                    // the decoy is being dragged

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("openBag", openBag);
        r.field("btnBag", btnBag);
        r.field("phone", phone);
        r.field("hint2", hint2);
        r.field("btnHint2", btnHint2);
        r.field("objDrag", objDrag);
        r.field("posDefault", posDefault);
        r.field("isDrag", isDrag);
        r.handler("TapBag", &Level_108::TapBag);
        r.handler("BtnHint2", &Level_108::BtnHint2);
        r.handler("DragItem", &Level_108::DragItem);
        r.handler("EndDrag", &Level_108::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btnBag", &btnBag},
                           {"phone", &phone},
                           {"hint2", &hint2},
                           {"btnHint2", &btnHint2},
                           {"objDrag", &objDrag}});
        if (!openBag) report.Missing("openBag");
    }

    void Start() override { posDefault = idiom::DefaultPosition(objDrag); }

    void OnUpdate() override {
        idiom::Hide(hint2);
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void TapBag() {
        if (isDrag) return;
        idiom::PlayClip(openBag);
        idiom::OfferSecondHint(this, hint2, btnHint2, kHint2DelaySeconds);
        idiom::SetButton(btnBag, false);
        idiom::Show(phone);
    }

    void BtnHint2() {
        fw::Ref<Level_108> self = this;
        idiom::PressSecondHint(this, hint2, [self] {
            if (!self) return;
            self->HideHint();
            idiom::Hide(self->btnHint2);
        });
    }

    void DragItem() {
        isDrag = true;
        idiom::FollowHidingHint(this, objDrag);
    }

    void EndDrag() {
        isDrag = false;
        idiom::Miss(objDrag, posDefault);
    }
};

FW_REGISTER(Level_108);

}  // namespace game
