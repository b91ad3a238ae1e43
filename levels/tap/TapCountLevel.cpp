#include "levels/tap/TapCountLevel.h"

#include <algorithm>

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void TapCountLevel::Reflect(fw::Reflector& r) {
    TapLevel::Reflect(r);
    r.field("Item", Item);
    r.field("Item1", Item1);
    r.field("Shaken", Shaken);
    r.field("show", show);
    r.field("hide", hide);
    r.field("lock", lock);
    r.field("shakes", shakes);
    r.field("audioClip", audioClip);
    r.field("taps", taps);
    r.field("tapSound", tapSound);
    r.field("soundAfter", soundAfter);
    r.field("hintEachTap", hintEachTap);
    r.field("delay", delay);
    r.field("winAfterDelay", winAfterDelay);
    r.handler("TapItem", &TapCountLevel::TapItem);
}

void TapCountLevel::Validate(fw::ValidationReport& report) const {
    if (taps < 1) report.Problem("taps must be at least 1");
    if (Shaken && shakes.empty()) report.Problem("Shaken is set but shakes lists no degrees");
    if (winAfterDelay && delay <= 0) report.Problem("winAfterDelay wants a delay");
}

void TapCountLevel::PlaySound() const {
    if (tapSound) idiom::PlayTap();
    if (audioClip) idiom::PlayClip(audioClip);
}

void TapCountLevel::TapItem() {
    if (Solved()) {
        if (soundAfter) PlaySound();
        return;
    }
    ++k;
    if (hintEachTap) HideHint();
    PlaySound();
    if (Shaken && !shakes.empty())
        idiom::Shake(Shaken, shakes[std::min<size_t>(k - 1, shakes.size() - 1)]);
    if (!Solved()) return;
    if (delay <= 0) idiom::Replace(Item, Item1);
    for (auto& n : show) idiom::Show(n);
    for (auto& n : hide) idiom::Hide(n);
    for (auto& n : lock) idiom::SetTappable(n, false);
    if (delay > 0) StartRoutine(SwapLater());
    if (delay <= 0 || !winAfterDelay) Solve();
}

void TapCountLevel::Solve() {
    HideHint();
    idiom::WinCheck();
}

fw::Routine TapCountLevel::SwapLater() {
    co_await fw::WaitSeconds(delay);
    idiom::Replace(Item, Item1);
    if (winAfterDelay) Solve();
}

// The levels that are this rule under their own name (their templates set the fields).
// The button solves the level and stops responding.
FW_LEVEL(Level_53, TapCountLevel);
// Shake the upturned bottle twice (±3°, the tap sound each time); the second tap solves the
// level and the bottle stops responding.
FW_LEVEL(Level_59, TapCountLevel);
// Four presses of the button (the tap sound each); the fourth swaps Speed1 for Speed2, turns
// the button off and solves the level.
FW_LEVEL(Level_61, TapCountLevel);
// Three presses of the button (the tap sound each); the third turns it off and solves the level.
FW_LEVEL(Level_62, TapCountLevel);
// The first tap takes Item away and solves the level.
FW_LEVEL(Level_81, TapCountLevel);
// The first tap on the object swaps it for its after picture and solves the level.
FW_LEVEL(Level_82, TapCountLevel);
// Tap the tree three times, harder each time (±2°, ±3°, ±5°); the third solves the level and,
// a second later, what the shaking brought down appears.
FW_LEVEL(Level_84, TapCountLevel);
// Tap the book three times (±1°, ±1.2°, ±1.5°); the third takes its button away and solves
// the level, and 0.3 s later the book gives way to Book1.
FW_LEVEL(Level_95, TapCountLevel);
// Rock the basket three times (its own sound; ±2°, ±3°, ±5°); the third turns it off and solves
// the level. The ball on its rim is a decoy.
FW_LEVEL(Level_111, TapCountLevel);
// Shake the bin three times (its own sound on every tap; ±2°, ±3°, ±5°); half a second after
// the third its lid pops open and the level is solved. The litter is a decoy.
FW_LEVEL(Level_118, TapCountLevel);
// A tap on the closed door (with the tap sound) opens it and solves the level.
FW_LEVEL(Level_123, TapCountLevel);
// A tap on the picture turns P1 into P2 and solves the level.
FW_LEVEL(Level_137, TapCountLevel);
// Three taps on the screw, each with the tap sound; the third takes Image away and shows Sum.
FW_LEVEL(Level_138, TapCountLevel);
// Shake the snowman three times, a little harder each time (the tap sound and its own); the
// third turns it off and solves the level. The cabbage is a decoy.
FW_LEVEL(Level_143, TapCountLevel);
// Pull the cord twice (two taps, each with the tap sound); the second swaps Cord for Cord1.
FW_LEVEL(Level_146, TapCountLevel);
// Shake the tree with three taps, each harder and with its own sound; the third brings Item2
// out.
FW_LEVEL(Level_159, TapCountLevel);
// Shake the tree with three taps, each harder and with its own sound; the third swaps Item1 for
// Item2. Later taps only play the sound.
FW_LEVEL(Level_165, TapCountLevel);
// A tap on the button blows the candle out and solves the level.
FW_LEVEL(Level_171, TapCountLevel);
// The first tap on the object swaps Item1 for Item2 and solves the level.
FW_LEVEL(Level_181, TapCountLevel);
// Shake the object with three taps, each harder and with its own sound; the third brings Item
// out.
FW_LEVEL(Level_192, TapCountLevel);
// The first tap on the object swaps Item for Item1 and solves the level.
FW_LEVEL(Level_220, TapCountLevel);
// The first tap on the moon solves the level.
FW_LEVEL(Level_245, TapCountLevel);
// Shake the object with three taps, each harder and with its own sound; the third solves it.
FW_LEVEL(Level_282, TapCountLevel);
// The first tap on the power button swaps Item for Item1 and takes Item2 away.
FW_LEVEL(Level_288, TapCountLevel);

}  // namespace game
