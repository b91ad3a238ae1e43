/*
 * A step report drives the swap, the cream fade and the win check in OnUpdate. Separately, Start
 * records the two decoys in homes_, and the handler pair lifts a dragged one and returns it from
 * there.
 */
#include "levels/Level_241.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

namespace game {

FW_REGISTER(Level_241);

void Level_241::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objBefore", objBefore);
    r.field("objAfter", objAfter);
    r.field("cream", cream);
    r.field("creamAfter", creamAfter);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.handler("DragItem", &Level_241::DragItem);
    r.handler("EndDrag", &Level_241::EndDrag);
}

void Level_241::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objBefore", &objBefore},
                       {"objAfter", &objAfter},
                       {"cream", &cream},
                       {"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2}});
}

void Level_241::Start() { homes_.Add({objDrag1, objDrag2}); }

void Level_241::OnUpdate() {
    Level::OnUpdate();
    idiom::Replace(objBefore, objAfter);
    // Two halves of 0.1 seconds make 0.2 in all; neither this nor the swap depends on Live.
    idiom::FadeToPicture(cream, creamAfter, kCreamFadeSeconds);
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_241::DragItem(fw::Node* node) { idiom::LiftFollowAt(node, kDragZ); }

void Level_241::EndDrag(fw::Node* node) { idiom::LiftMiss(node, homes_); }

}  // namespace game
