/*
 * Counts taps towards a win on the third, beside a decoy that can be dragged but has no part in
 * it. Start saves the decoy's home for its release, and done closes both the tap and the drag
 * handlers.
 */
#include "levels/Level_294.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_294);

void Level_294::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Item", Item);
    r.field("Obj", Obj);
    r.field("Item1", Item1);
    r.field("ParentItem", ParentItem);
    r.field("ParentItem1", ParentItem1);
    r.field("audioClip", audioClip);
    r.handler("TapItem", &Level_294::TapItem);
    r.handler("DragItem1", &Level_294::DragItem1);
    r.handler("EndDragItem1", &Level_294::EndDragItem1);
}

void Level_294::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Item", &Item},
                       {"Obj", &Obj},
                       {"Item1", &Item1},
                       {"ParentItem", &ParentItem},
                       {"ParentItem1", &ParentItem1}});
}

void Level_294::Start() {
    v1 = idiom::DefaultPosition(Item1);
    done = false;
}

void Level_294::TapItem() {
    if (done) return;
    idiom::PlayClip(audioClip);
    ++k;
    if (k < 3) {
        // k is 1 or 2 here, with strengths from the list; the third tap goes past this branch to
        // 1.4, so the shakes grow 1, 1.2, 1.4.
        idiom::Shake(Item, idiom::Escalate(k, {1, 1.2f}));
        return;
    }
    idiom::Shake(Item, 1.4f);
    idiom::Show(Obj);
    done = true;
    HideHint();
    idiom::WinCheck();
}

void Level_294::DragItem1() {
    if (done) return;
    idiom::FollowUnder(Item1, ParentItem);
}

void Level_294::EndDragItem1() {
    if (done) return;
    // There is no drop test, so a release before the win ends here wherever the decoy is.
    idiom::MissHome(Item1, ParentItem1, v1);
}

}  // namespace game
