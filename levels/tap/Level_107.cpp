/*
 * Taps on the door run through a small double-tap counter, and the tap that completes a pair hides
 * the door and runs the win check. The picture and cabinet handlers only animate or swap nodes and
 * never touch that count.
 */
#include "levels/tap/Level_107.h"

#include "idioms/Idioms.h"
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
    // The gap is measured from the first tap. With a delay of 1.5, taps at 0 and 1.2 succeed; taps
    // at 0 and 2 fail and zero the count below, so the tap after those counts as a first one.
    if (clicked > 1 && now - clicktime < delay) {
        clicked = 0;
        clicktime = 0;
        return true;
    }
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
    // The rule works on a copy, so both values must be written back or the count would be lost
    // between taps.
    DoubleTap rule{clicked, clicktime};
    const bool knocked = rule.Tap(fw::Time::time, clickdelay);
    clicked = rule.clicked;
    clicktime = rule.clicktime;
    idiom::PlayClip(tapDoor);
    if (!knocked) return;
    idiom::SetTappable(btnDoor, false);
    idiom::Hide(btnDoor);
    idiom::WinCheck();
    HideHint();
}

void Level_107::TapPicture() {
    idiom::PlayTap();
    HideHint();
    idiom::SetTappable(btnPicture, false);
    // The button stays off until the shake completes, so shakes cannot overlap.
    fw::Ref<fw::Node> btn = btnPicture;
    idiom::Shake(picture, kPictureShake)->OnComplete([btn] { idiom::SetTappable(btn, true); });
}

void Level_107::TapCabinetDoor(int isOpen) {
    idiom::PlayClip(audioClip);
    // Any value other than 1 shows the open door.
    if (isOpen == 1) idiom::Replace(cabinetDoorOpen, cabinetDoorClose);
    else idiom::Replace(cabinetDoorClose, cabinetDoorOpen);
}

}  // namespace game
