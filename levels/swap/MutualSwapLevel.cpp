/*
 * Runs the drag and release of a pair: a release either returns the object or exchanges both and
 * reports, and once OnUpdate raises isWin, later drags and releases are ignored.
 */
#include "levels/swap/MutualSwapLevel.h"

#include "idioms/Idioms.h"

namespace game {

void MutualSwapLevel::Start() {
    SwapPairLevel::Start();
    isWin = false;
}

void MutualSwapLevel::OnUpdate() {
    Level::OnUpdate();
    isWin = true;
    DOWin();
}

void MutualSwapLevel::DragItem(int which) {
    if (isWin) return;
    idiom::SetSortingLayer(Dragged(which), idiom::kLiftedLayer);
    idiom::FollowZ(Dragged(which));
}

void MutualSwapLevel::EndDragItem(int which) {
    if (isWin) return;
    fw::Node* dropped = Dragged(which);
    // Done before the hit test, so a miss and a swap both leave the object on the resting layer.
    idiom::SetSortingLayer(dropped, idiom::kRestingLayer);
    if (!idiom::Dropped(dropped, Other(which), kRadius)) {
        idiom::Miss(dropped, Default(which));
        return;
    }
    HideHint();
    // With which = 1, 3 - which is 2: objDrag1 goes to posDefault2 and objDrag2 to posDefault1.
    idiom::Swap(dropped, Default(3 - which), Other(which), Default(which),
                idiom::kSwapQuickSeconds);
    idiom::Report(this);
}

}  // namespace game
