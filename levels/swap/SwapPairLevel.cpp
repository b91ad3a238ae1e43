/*
 * Binds the pair's nodes and drag handlers, and captures the defaults that subclasses use as
 * return and swap destinations.
 */
#include "levels/swap/SwapPairLevel.h"

#include "idioms/Idioms.h"

namespace game {

void SwapPairLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.handler("DragItem1", &SwapPairLevel::DragItem, 1);
    r.handler("EndDragItem1", &SwapPairLevel::EndDragItem, 1);
    r.handler("DragItem2", &SwapPairLevel::DragItem, 2);
    r.handler("EndDragItem2", &SwapPairLevel::EndDragItem, 2);
}

void SwapPairLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1}, {"objDrag2", &objDrag2}});
}

void SwapPairLevel::Start() {
    // Captured once at the start, so after a swap posDefault1 still holds where objDrag1 began,
    // not where it is now.
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
}

}  // namespace game
