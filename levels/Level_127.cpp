/*
 * Runs the taps of a level with three buttons, of which one leads to the win. Each tap turns its
 * button off, changes its picture and starts a lift, and what follows waits in the completion
 * callback of that tween. The green path calls the win check there; the red and yellow ones share
 * Decoy, whose callback starts the way down.
 */
#include "levels/Level_127.h"

#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_127);

void Level_127::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("btnGreen", btnGreen);
    r.field("btnRed", btnRed);
    r.field("btnYellow", btnYellow);
    r.field("greenClicked", greenClicked);
    r.field("redClicked", redClicked);
    r.field("yellowClicked", yellowClicked);
    r.field("mainMC", mainMC);
    r.field("supportMC", supportMC);
    r.field("audioClip", audioClip);
    r.field("audioClip1", audioClip1);
    r.handler("TapGreenBtn", &Level_127::TapGreenBtn);
    r.handler("TapRedBtn", &Level_127::TapRedBtn);
    r.handler("TapYellowBtn", &Level_127::TapYellowBtn);
}

void Level_127::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"btnGreen", &btnGreen},
                       {"btnRed", &btnRed},
                       {"btnYellow", &btnYellow},
                       {"mainMC", &mainMC},
                       {"supportMC", &supportMC}});
}

void Level_127::TapGreenBtn() {
    idiom::PlayTap();
    HideHint();
    idiom::SetButton(btnGreen, false);
    idiom::SetPicture(btnGreen, greenClicked);
    idiom::PlayClip(audioClip1);
    // With mainMC unset the button is still used up, but no tween starts and the win check is not
    // reached.
    if (!mainMC) return;
    fw::Tw::LocalMoveY(mainMC, mainMC->localPosition.y + kLift, kLiftSeconds)
        ->OnComplete([] { idiom::WinCheck(); });
}

void Level_127::TapRedBtn() { Decoy(btnRed, redClicked); }

void Level_127::TapYellowBtn() { Decoy(btnYellow, yellowClicked); }

void Level_127::Decoy(fw::Node* btn, const fw::Sprite& clicked) {
    HideHint();
    idiom::PlayTap();
    idiom::SetButton(btn, false);
    idiom::SetPicture(btn, clicked);
    idiom::PlayClip(audioClip);
    if (!mainMC || !supportMC) return;
    // The height comes from mainMC at the moment of the tap, not from supportMC. With mainMC at y
    // 20, supportMC rises to 117 and comes down to 20, wherever it started.
    const float rest = mainMC->localPosition.y;
    // The callback runs after the lift time, so it keeps its own reference and tests it instead of
    // reaching through this.
    fw::Ref<fw::Node> support = supportMC;
    fw::Tw::LocalMoveY(supportMC, rest + kLift, kLiftSeconds)->OnComplete([support, rest] {
        if (support) fw::Tw::LocalMoveY(support, rest, kLiftSeconds);
    });
}

}  // namespace game
