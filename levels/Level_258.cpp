/*
 * Wins on a step report while the level is live; the drag handlers serve only the two decoys and
 * never report.
 */
#include "levels/Level_258.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_258);

void Level_258::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.handler("Drag", &Level_258::Drag);
    r.handler("EndDrag", &Level_258::EndDrag);
}

void Level_258::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag1", &objDrag1}, {"objDrag2", &objDrag2}});
}

// Both decoys must be registered before the first release, since EndDrag has no other record of
// their places.
void Level_258::Start() { homes_.Add({objDrag1, objDrag2}); }

void Level_258::OnUpdate() {
    Level::OnUpdate();
    if (idiom::Live(this)) DOWin();
}

void Level_258::Drag(fw::Node* node) { idiom::LiftFollow(node); }

void Level_258::EndDrag(fw::Node* node) { idiom::LiftMiss(node, homes_); }

}  // namespace game
