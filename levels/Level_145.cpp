/*
 * Carries objDrag to target and splits the win in two. EndDragItemWithTarget judges the drop and
 * only reports the step; OnUpdate then swaps before for after and runs the win check.
 */
#include "levels/Level_145.h"

#include "levels/LevelScript.h"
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

// Taken before the first drag, since a miss returns objDrag to this spot.
void Level_145::Start() { posDefault = idiom::DefaultPosition(objDrag); }

void Level_145::OnUpdate() {
    Level::OnUpdate();
    script::Replace(before, after);
    idiom::WinCheck();
}

void Level_145::DragItem() {
    HideHint();
    script::SetOverrideSorting(objDrag, true);
    script::FollowZ(objDrag);
}

void Level_145::EndDragItemWithTarget() {
    if (script::Dropped(objDrag, target, offset)) {
        script::Report(this);
        idiom::LockRelay(objDrag);
        return;
    }
    script::Miss(objDrag, posDefault);
    // Undoes the override set in DragItem. The success path returns earlier, so a placed object
    // keeps it.
    script::SetOverrideSorting(objDrag, false);
}

}  // namespace game
