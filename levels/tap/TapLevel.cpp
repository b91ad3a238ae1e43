/*
 * Registers the decoy handlers by name and hands the decoys to homes_ at start, which EndDragDecoy
 * later relies on to send a dragged one back.
 */
#include "levels/tap/TapLevel.h"

namespace game {

void TapLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("decoys", decoys);
    r.handler("DragDecoy", &TapLevel::DragDecoy);
    r.handler("EndDragDecoy", &TapLevel::EndDragDecoy);
    r.handler("TapDecoy", &TapLevel::TapDecoy);
}

void TapLevel::Start() {
    Level::Start();
    for (auto& d : decoys) homes_.Add(d.get());
}

void TapLevel::DragDecoy(fw::Node* n) {
    HideHint();
    idiom::FollowZ(n);
}

// No drop target is tested here, so wherever a decoy is let go, the release counts as a miss.
void TapLevel::EndDragDecoy(fw::Node* n) { homes_.Miss(n); }

void TapLevel::TapDecoy(fw::Node* n) {
    idiom::PlayFail();
    idiom::Shake(n, kDecoyWobble, 1);
}

}  // namespace game
