/*
 * Opens a bag once, offers a second hint and lets a decoy be dragged. TapBag and the drag handlers
 * share isDrag, which keeps the bag shut while the decoy is held. OnUpdate clears the second hint
 * away and runs the win check if the level is still live.
 */
#include "levels/Level_108.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_108);

namespace {
// After a tap on the bag while the hint is shown, the second hint follows after this.
constexpr float kHint2DelaySeconds = 0.25f;
}  // namespace

void Level_108::Reflect(fw::Reflector& r) {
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

void Level_108::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btnBag", &btnBag},
                       {"phone", &phone},
                       {"hint2", &hint2},
                       {"btnHint2", &btnHint2},
                       {"objDrag", &objDrag}});
    if (!openBag) report.Missing("openBag");
}

void Level_108::Start() { posDefault = idiom::DefaultPosition(objDrag); }

void Level_108::OnUpdate() {
    // Comes before the live test, so the second hint goes even when no win check follows.
    idiom::Hide(hint2);
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_108::TapBag() {
    if (isDrag) return;
    idiom::PlayClip(openBag);
    idiom::OfferSecondHint(this, hint2, btnHint2, kHint2DelaySeconds);
    // No handler here turns the button on again, so the bag opens and the hint is offered once.
    idiom::SetButton(btnBag, false);
    idiom::Show(phone);
}

void Level_108::BtnHint2() {
    fw::Ref<Level_108> self = this;
    idiom::PressSecondHint(this, hint2, [self] {
        // The callback may run later, so the level's Ref is tested before its members are touched.
        if (!self) return;
        self->HideHint();
        idiom::Hide(self->btnHint2);
    });
}

void Level_108::DragItem() {
    isDrag = true;
    HideHint();
    idiom::FollowZ(objDrag);
}

void Level_108::EndDrag() {
    isDrag = false;
    idiom::Miss(objDrag, posDefault);
}

}  // namespace game
