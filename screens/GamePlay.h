// GamePlay: the in-level HUD: level title, back (to the level grid), hint and skip (both
// after a rewarded video). Opening and closing it switches the shared screen state between
// Play and None; its buttons act only in Play.
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace game {

class GamePlay : public fw::Component, public flags::GamePlay {
    FW_CLASS(GamePlay)
public:
    fw::Ref<fw::Label> levelName;            // "LEVEL n" on the HUD
    fw::Ref<fw::Label> levelNameForCapture;  // the same on the capture canvas
    fw::Ref<fw::Button> btnBack;             // OnClickSelectLevel
    fw::Ref<fw::Button> btnSkip;             // OnClickSkipLevel
    fw::Ref<fw::Button> btnHint;             // OnClickWatchHintVideo
    // A hint was earned in a level without a level base; polled by the early-level hints.

    void Reflect(fw::Reflector& r) override;
    void Start() override;

    // Shows the HUD; state Play.
    void OnOpen();
    // Hides the HUD; state None.
    void OnClose();
    // Back: through the screen fade to the level grid (only in Play).
    void OnClickSelectLevel();
    // Skip: rewarded video, then the next level (only in Play).
    void OnClickSkipLevel();
    // Hint: rewarded video, then the level's hint (only in Play).
    void OnClickWatchHintVideo();

    // The skip and hint actions, run when a reward was earned.
    void SkipReward();
    void HintReward();
};

}  // namespace game
