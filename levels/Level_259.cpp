/*
 * Tap shows the ring and reports a step; OnUpdate then sets isWin and wins, which shuts the tap
 * and both drag handlers. The gifts share one handler pair, with their places kept in homes_ from
 * Start on.
 */
#include "levels/Level_259.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_259);

void Level_259::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("ring", ring);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.handler("Tap", &Level_259::Tap);
    r.handler("Drag", &Level_259::Drag);
    r.handler("EndDrag", &Level_259::EndDrag);
}

void Level_259::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"ring", &ring},
                       {"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2}});
}

void Level_259::Start() {
    homes_.Add({objDrag1, objDrag2});
}

void Level_259::OnUpdate() {
    Level::OnUpdate();
    isWin = true;
    DOWin();
}

void Level_259::Tap() {
    if (isWin) return;
    HideHint();
    idiom::Show(ring);
    idiom::Report(this);
}

void Level_259::Drag(fw::Node* node) {
    if (isWin) return;
    idiom::SetSortingLayer(node, "UI");
    idiom::FollowZ(node);
}

void Level_259::EndDrag(fw::Node* node) {
    if (isWin) return;
    idiom::PlayFail();
    // The layer a gift had before the drag isn't remembered, so "Default" must be the layer it
    // rests on.
    idiom::SetSortingLayer(node, "Default");
    homes_.SnapBack(node);
}

}  // namespace game
