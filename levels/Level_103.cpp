/*
 * Slides objDrag along one axis and, on release, compares it with each node in target. A match
 * runs the win check and locks the relay; with no match the node returns to the position recorded
 * in Start.
 */
#include "levels/Level_103.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_103);

void Level_103::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("offsetWin", offsetWin);
    r.handler("Drag", &Level_103::Drag);
    r.handler("EndDrag", &Level_103::EndDrag);
}

void Level_103::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag}});
    // An empty list would turn every release into a miss, so it is reported like an unset field.
    if (target.empty()) report.Missing("target");
}

void Level_103::Start() { posDefault = idiom::DefaultPosition(objDrag); }

void Level_103::Drag() {
    isWin = false;
    HideHint();
    slide_.Drag(objDrag);
}

// Every end within reach counts (and runs the win check) on its own.
void Level_103::EndDrag() {
    slide_.End();
    bool matched = false;
    for (const auto& end : target) {
        if (!idiom::Dropped(objDrag, end.get(), offsetWin)) continue;
        matched = true;
        isWin = true;
        idiom::WinCheck();
        idiom::LockRelay(objDrag);
    }
    if (!matched) idiom::Miss(objDrag, posDefault);
}

}  // namespace game
