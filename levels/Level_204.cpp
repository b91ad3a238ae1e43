/*
 * Leaves the win to a report arriving in OnUpdate; no tap or drag handler here leads to it.
 * Dragged objects always go back through homes_. The cabinet taps also drive a second hint:
 * TapCabinet offers it through btnHintFake, TapHintFake opens it, and a report puts it away.
 */
#include "levels/Level_204.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_204);

namespace {
// After a tap on the cabinet while the hint is shown, the second hint follows after this.
constexpr float kHint2DelaySeconds = 0.5f;
}  // namespace

void Level_204::Reflect(fw::Reflector& r) {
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

void Level_204::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"cabinetsClose", &cabinetsClose},
                       {"cabinetsOpen", &cabinetsOpen},
                       {"hint2", &hint2},
                       {"btnHintFake", &btnHintFake},
                       {"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2}});
    // Checked apart from the nodes because it is a clip; a level without it is reported as
    // incomplete.
    if (!audioClip) report.Missing("audioClip");
}

void Level_204::Start() {
    // The button starts hidden, since it has a use only after a cabinet tap has offered the second
    // hint.
    idiom::Hide(btnHintFake);
    homes_.Add({objDrag1, objDrag2});
}

void Level_204::OnUpdate() {
    Level::OnUpdate();
    idiom::Hide(hint2);
    // A report that comes while the level is not live still hides hint2 but does not win.
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_204::TapCabinet(int isClose) {
    idiom::PlayClip(audioClip);
    // The handler's argument picks the picture: 0 shows cabinetsClose, 1 shows cabinetsOpen. Any
    // other value shows neither, though the sound and the hint offer still run.
    if (isClose == 0) idiom::Show(cabinetsClose);
    else if (isClose == 1) idiom::Show(cabinetsOpen);
    idiom::OfferSecondHint(this, hint2, btnHintFake, kHint2DelaySeconds);
}

void Level_204::TapHintFake() {
    // The callback keeps a Ref to the level and tests it before reaching for btnHintFake, rather
    // than relying on a bare this.
    fw::Ref<Level_204> self = this;
    idiom::PressSecondHint(this, hint2, [self] {
        if (self) idiom::Hide(self->btnHintFake);
    });
}

void Level_204::DragItem(fw::Node* node) {
    HideHint();
    idiom::FollowZ(node);
}

void Level_204::EndDrag(fw::Node* node) { homes_.Miss(node); }

}  // namespace game
