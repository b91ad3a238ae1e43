// Level_204: the dog food is shut in the cabinet. Tapping the cabinet opens it (and offers
// the second hint, or shows it after 0.5 s when the level's hint was in use); the food's
// own component reports when it reaches the bowl, and the script runs the base, hides the
// second hint and runs the win check. Chocolate and chili are decoys that always go back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_204 : public Level {
    FW_CLASS(Level_204)
public:
    // After a tap on the cabinet while the hint is shown, the second hint follows after this.
    static constexpr float kHint2DelaySeconds = 0.5f;

    fw::ClipPtr audioClip;                         // the cabinet door
    fw::Ref<fw::Node> cabinetsClose, cabinetsOpen; // the cabinet closed / open
    fw::Ref<fw::Node> hint2, btnHintFake;          // second hint and the button that sells it
    fw::Ref<fw::Node> objDrag1, objDrag2;          // decoys

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("audioClip", audioClip);
        r.field("cabinetsClose", cabinetsClose);
        r.field("cabinetsOpen", cabinetsOpen);
        r.field("hint2", hint2);
        r.field("btnHintFake", btnHintFake);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.handler("TapCabinet", &Level_204::TapCabinet);
        r.handler("TapHintFake", &Level_204::TapHintFake);
        r.handler("DragItem", &Level_204::DragItem);
        r.handler("EndDrag", &Level_204::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"cabinetsClose", &cabinetsClose},
                           {"cabinetsOpen", &cabinetsOpen},
                           {"hint2", &hint2},
                           {"btnHintFake", &btnHintFake},
                           {"objDrag1", &objDrag1},
                           {"objDrag2", &objDrag2}});
        if (!audioClip) report.Missing("audioClip");
    }

    void Start() override {
        idiom::Hide(btnHintFake);
        homes_.Add({objDrag1, objDrag2});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Hide(hint2);
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void TapCabinet(int isClose) {
        idiom::PlayClip(audioClip);
        if (isClose == 0) idiom::Show(cabinetsClose);
        else if (isClose == 1) idiom::Show(cabinetsOpen);
        idiom::OfferSecondHint(this, hint2, btnHintFake, kHint2DelaySeconds);
    }

    void TapHintFake() {
        fw::Ref<Level_204> self = this;
        idiom::PressSecondHint(this, hint2, [self] {
            if (self) idiom::Hide(self->btnHintFake);
        });
    }

    void DragItem(fw::Node* node) { idiom::FollowHidingHint(this, node); }

    void EndDrag(fw::Node* node) { homes_.Miss(node); }

private:
    idiom::Homes homes_;
};

FW_REGISTER(Level_204);

}  // namespace game
