/*
 * A drop level turned inside out: the release wins when it passes the Beyond test against Pos and
 * misses back to the start position v otherwise. The latch _boolDrag, set on the win, shuts off
 * both handlers.
 */
#include "levels/Level_164.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_164);

void Level_164::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Scissior", Scissior);
    r.field("Pos", Pos);
    r.handler("DragWater", &Level_164::DragWater);
    r.handler("EndDragWater", &Level_164::EndDragWater);
}

void Level_164::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Scissior", &Scissior}, {"Pos", &Pos}});
}

void Level_164::Start() { v = idiom::DefaultPosition(Scissior); }

void Level_164::DragWater() {
    if (_boolDrag) return;
    idiom::Follow(Scissior);
}

void Level_164::EndDragWater() {
    if (_boolDrag) return;
    if (!idiom::Dropped(Scissior, Pos, idiom::kDropRadius, idiom::Drop::Beyond)) {
        idiom::Miss(Scissior, v);
        return;
    }
    // Nothing is snapped back on this branch, and the latch keeps later drags from moving the
    // scissors.
    _boolDrag = true;
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
