/*
 * Carries one object to a target and tells a hit from a miss by distance at the drop. A hit is
 * passed on as a step report, while the pumpkin swap and the win check sit in OnUpdate. A miss
 * undoes what the drag changed: place and sorting.
 */
#include "levels/Level_145.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_145);

void Level_145::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("before", before);
    r.field("after", after);
    r.field("offset", offset);
    r.handler("DragItem", &Level_145::DragItem);
    r.handler("EndDragItemWithTarget", &Level_145::EndDragItemWithTarget);
}

void Level_145::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"target", &target},
                       {"before", &before},
                       {"after", &after}});
}

void Level_145::Start() { posDefault = idiom::DefaultPosition(objDrag); }

void Level_145::OnUpdate() {
    Level::OnUpdate();
    idiom::Replace(before, after);
    idiom::WinCheck();
}

void Level_145::DragItem() {
    HideHint();
    idiom::SetOverrideSorting(objDrag, true);
    idiom::FollowZ(objDrag);
}

void Level_145::EndDragItemWithTarget() {
    // With the default offset of 0.86, a drop 0.5 from the target is a hit and one at 1.2 is a
    // miss.
    if (idiom::Dropped(objDrag, target, offset)) {
        idiom::Report(this);
        idiom::LockRelay(objDrag);
        return;
    }
    idiom::Miss(objDrag, posDefault);
    idiom::SetOverrideSorting(objDrag, false);
}

}  // namespace game
