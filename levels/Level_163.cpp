/*
 * A drag-and-drop level in which one latch, _boolDrag, gates both handlers. Start stores the home
 * position in v1, drag events move Scissior, and the release either misses back to v1 or wins.
 */
#include "levels/Level_163.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_163);

void Level_163::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Scissior", Scissior);
    r.field("Pos", Pos);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.handler("DragWater", &Level_163::DragWater);
    r.handler("EndDragWater", &Level_163::EndDragWater);
}

void Level_163::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Scissior", &Scissior},
                       {"Pos", &Pos},
                       {"Paint1", &Paint1},
                       {"Paint2", &Paint2}});
}

void Level_163::Start() { v1 = idiom::DefaultPosition(Scissior); }

void Level_163::DragWater() {
    if (_boolDrag) return;
    idiom::Follow(Scissior);
}

void Level_163::EndDragWater() {
    if (_boolDrag) return;
    // The drop is judged where the scissors were let go, so this comes before either call that
    // sends them home.
    if (!idiom::Dropped(Scissior, Pos, idiom::kDropRadius, idiom::Drop::Inside)) {
        idiom::Miss(Scissior, v1);
        return;
    }
    // Set before the win steps, so a later drag or release returns at once and cannot repeat them.
    _boolDrag = true;
    idiom::Replace(Paint1, Paint2);
    idiom::SnapBack(Scissior, v1);
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
