/*
 * Solves the level on two quick taps on btnDoor. TapDoor plays its clip on each tap and passes the
 * stored count and time through DoubleTap; only a completed pair goes on to the win check. The
 * other two handlers change pictures and never reach it.
 */
#include "levels/Level_107.h"

#include "levels/LevelScript.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_107);

namespace {
constexpr float kPictureShake = 1;
}  // namespace

bool Level_107::DoubleTap::Tap(double now, float delay) {
    clicked += 1;
    if (clicked == 1) clicktime = now;
    // With a delay of 1.5, taps at 10.0 and 10.8 succeed: the gap is 0.8.
    if (clicked > 1 && now - clicktime < delay) {
        clicked = 0;
        clicktime = 0;
        return true;
    }
    // Taps at 10.0 and 11.6 miss the 1.5 limit; the gap of 1.6 also exceeds kForgetAfter, so the
    // count drops to 0 and the next tap becomes a new first one.
    if (clicked > 2 || now - clicktime > kForgetAfter) clicked = 0;
    return false;
}

Level_107::Level_107() { clickdelay = 1.5f; }

void Level_107::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btnDoor", btnDoor);
    r.field("btnPicture", btnPicture);
    r.field("picture", picture);
    r.field("cabinetDoorOpen", cabinetDoorOpen);
    r.field("cabinetDoorClose", cabinetDoorClose);
    r.field("tapDoor", tapDoor);
    r.field("audioClip", audioClip);
    r.handler("TapDoor", &Level_107::TapDoor);
    r.handler("TapPicture", &Level_107::TapPicture);
    r.handler("TapCabinetDoor", &Level_107::TapCabinetDoor);
}

void Level_107::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btnDoor", &btnDoor},
                       {"btnPicture", &btnPicture},
                       {"picture", &picture},
                       {"cabinetDoorOpen", &cabinetDoorOpen},
                       {"cabinetDoorClose", &cabinetDoorClose}});
}

void Level_107::TapDoor() {
    DoubleTap rule{clicked, clicktime};
    const bool knocked = rule.Tap(fw::Time::time, clickdelay);
    // Copied back before the early return, because a tap that completes nothing still changes the
    // count.
    clicked = rule.clicked;
    clicktime = rule.clicktime;
    script::PlayClip(tapDoor);
    if (!knocked) return;
    script::SetButton(btnDoor, false);
    script::Hide(btnDoor);
    idiom::WinCheck();
    HideHint();
}

void Level_107::TapPicture() {
    script::PlayTap();
    HideHint();
    script::SetButton(btnPicture, false);
    fw::Ref<fw::Node> btn = btnPicture;
    script::Shake(picture, kPictureShake)->OnComplete([btn] { script::SetButton(btn, true); });
}

void Level_107::TapCabinetDoor(int isOpen) {
    script::PlayClip(audioClip);
    // The outgoing node comes first: 1 swaps the open door for the shut one, any other value does
    // the reverse.
    if (isOpen == 1) script::Replace(cabinetDoorOpen, cabinetDoorClose);
    else script::Replace(cabinetDoorClose, cabinetDoorOpen);
}

}  // namespace game
