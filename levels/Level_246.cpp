/*
 * Two drags give two ways to win. Each drag handler moves its item under parentDrag, and each end
 * handler tests that item against its own target and radius. A miss goes back to the place
 * recorded in Start. A hit locks both items, brings objDrag2 to posDefault1, removes objDrag1 and
 * reports the step that OnUpdate answers with the win check.
 */
#include "levels/Level_246.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

FW_REGISTER(Level_246);

namespace {

// Fades the image on n to opacity 0 over seconds (0: at once), then hides n.
void FadeAway(fw::Node* n, float seconds) {
    fw::Image* img = n ? n->GetComponent<fw::Image>() : nullptr;
    // With no image there is nothing to fade, so the node is hidden at once; a null n takes this
    // path too.
    if (!img) {
        idiom::Hide(n);
        return;
    }
    fw::Ref<fw::Node> node = n;
    fw::Ref<fw::Image> ref = img;
    fw::Tw::To([img] { return img->color.a; }, [img](float a) { img->color.a = a; }, 0.f,
               seconds, ref)
        ->OnComplete([node] { idiom::Hide(node.get()); });
}

}  // namespace

void Level_246::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.field("target1", target1);
    r.field("target2", target2);
    r.field("parentDrag", parentDrag);
    r.field("parentEndDrag", parentEndDrag);
    r.handler("DragItem1", &Level_246::DragItem1);
    r.handler("EndDragItem1", &Level_246::EndDragItem1);
    r.handler("DragItem2", &Level_246::DragItem2);
    r.handler("EndDragItem2", &Level_246::EndDragItem2);
}

void Level_246::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2},
                       {"target1", &target1},
                       {"target2", &target2},
                       {"parentDrag", &parentDrag},
                       {"parentEndDrag", &parentEndDrag}});
}

void Level_246::Start() {
    posDefault1 = idiom::DefaultPosition(objDrag1);
    posDefault2 = idiom::DefaultPosition(objDrag2);
}

void Level_246::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

void Level_246::DragItem1() { idiom::FollowUnder(objDrag1, parentDrag, true); }

void Level_246::DragItem2() { idiom::FollowUnder(objDrag2, parentDrag, true); }

void Level_246::EndDragItem1() {
    // The parent is restored before the drop test, so hit and miss alike leave the item under
    // parentEndDrag.
    idiom::GoHome(objDrag1, parentEndDrag);
    if (!idiom::Dropped(objDrag1, target1, kRadius1)) {
        idiom::Miss(objDrag1, posDefault1);
        return;
    }
    HideHint();
    // Both items are locked, not just the dropped one, so the other can't start the second
    // solution.
    idiom::LockRelay(objDrag1);
    idiom::LockRelay(objDrag2);
    FadeAway(objDrag1, 0.f);
    // With posDefault1 at (120, -40), objDrag2 glides to (120, -40, 0) in 0.5 seconds.
    fw::Tw::LocalMove(objDrag2, {posDefault1.x, posDefault1.y, 0}, kGlideSeconds);
    idiom::Report(this);
}

void Level_246::EndDragItem2() {
    idiom::GoHome(objDrag2, parentEndDrag);
    if (!idiom::Dropped(objDrag2, target2, kRadius2)) {
        idiom::Miss(objDrag2, posDefault2);
        return;
    }
    HideHint();
    idiom::LockRelay(objDrag1);
    idiom::LockRelay(objDrag2);
    // The player has already carried objDrag2 over, so it is placed without a glide, and objDrag1
    // gets 0.25 seconds to fade.
    idiom::SnapBack(objDrag2, posDefault1);
    FadeAway(objDrag1, kFadeSeconds);
    idiom::Report(this);
}

}  // namespace game
