/*
 * Drags one item to a spot and swaps two pairs of pictures when it gets there. Start stores the
 * way back for a miss. A hit sets _boolDrag, which switches off both handlers for the rest of the
 * level.
 */
#include "levels/Level_135.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_135);

void Level_135::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.field("Pos", Pos);
    r.field("Fire1", Fire1);
    r.field("Fire2", Fire2);
    r.handler("DragWater", &Level_135::DragWater);
    r.handler("EndDragWater", &Level_135::EndDragWater);
}

void Level_135::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Paint1", &Paint1},
                       {"Paint2", &Paint2},
                       {"Pos", &Pos},
                       {"Fire1", &Fire1},
                       {"Fire2", &Fire2}});
}

void Level_135::Start() { v1 = idiom::DefaultPosition(Paint1); }

void Level_135::DragWater() {
    if (_boolDrag) return;
    idiom::Follow(Paint1);
}

void Level_135::EndDragWater() {
    if (_boolDrag) return;
    // The reach is the shared idiom::kDropRadius, not a field of this level, so a change to that
    // constant also affects this drop.
    if (!idiom::Dropped(Paint1, Pos, idiom::kDropRadius, idiom::Drop::Inside)) {
        idiom::Miss(Paint1, v1);
        return;
    }
    // Without this flag a further release at the spot would run the swaps and the win check again.
    _boolDrag = true;
    idiom::Replace(Paint1, Paint2);
    idiom::Replace(Fire1, Fire2);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
