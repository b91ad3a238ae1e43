/*
 * Binds the pair and its two parents to the template and records the starting positions, leaving
 * what a drag does to subclasses.
 */
#include "levels/swap/PaintPairLevel.h"

#include "idioms/Idioms.h"

namespace game {

void PaintPairLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Paint1", Paint1);
    r.field("Paint2", Paint2);
    r.field("ParentObj_1", ParentObj_1);
    r.field("ParentObj_2", ParentObj_2);
    // These pointers name virtual methods, so a call lands in the subclass's override, with the
    // bound 1 or 2 selecting the paint.
    r.handler("DragPaint1", &PaintPairLevel::DragPaint, 1);
    r.handler("EndDragPaint1", &PaintPairLevel::EndDragPaint, 1);
    r.handler("DragPaint2", &PaintPairLevel::DragPaint, 2);
    r.handler("EndDragPaint2", &PaintPairLevel::EndDragPaint, 2);
}

void PaintPairLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Paint1", &Paint1},
                       {"Paint2", &Paint2},
                       {"ParentObj_1", &ParentObj_1},
                       {"ParentObj_2", &ParentObj_2}});
}

void PaintPairLevel::Start() {
    // A subclass that overrides Start must still call this one, because its rule sends the paints
    // to v1 and v2.
    v1 = idiom::DefaultPosition(Paint1);
    v2 = idiom::DefaultPosition(Paint2);
}

}  // namespace game
