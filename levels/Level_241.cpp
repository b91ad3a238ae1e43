/*
 * A reported step swaps the face and the foam in OnUpdate, while the decoys run on their own path:
 * Start records their homes, and EndDrag sends a dropped one back through that record. Start must
 * therefore come before the first release.
 */
#include "levels/Level_241.h"

#include "levels/ComponentTopIdioms.h"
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
    script::Replace(objBefore, objAfter);
    // Two halves of 0.1 seconds make a fade of 0.2 seconds. Only the win check below depends on
    // Live; the swap and this fade do not.
    script::FadeToPicture(cream, creamAfter, kCreamFadeSeconds);
    if (script::Live(this)) idiom::WinCheck();
}

void Level_241::DragItem(fw::Node* node) { script::LiftFollowAt(node, kDragZ); }

void Level_241::EndDrag(fw::Node* node) { script::LiftMiss(node, homes_); }

}  // namespace game
