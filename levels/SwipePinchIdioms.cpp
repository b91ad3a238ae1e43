/*
 * Reads the finger for the levels that poll it, with touch taking precedence over the mouse. The
 * probe test works in y-down pixels, while the swipe tracker works in y-up pixels and keeps its
 * state in the caller's variables.
 */
#include "levels/SwipePinchIdioms.h"

#include "levels/LevelScript.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Node.h"

namespace game::script {

bool FingerScreen(fw::Vec2& px) {
    if (fw::Input::touchCount() > 0) {
        px = fw::Input::GetTouch(0).position;
        return true;
    }
    if (fw::Input::GetMouseButton(0)) {
        px = fw::Input::mousePosition();
        return true;
    }
    return false;
}

bool FingerOn(const fw::Collider2D* probe, const fw::Node* within) {
    if (!probe || !probe->node()) return false;
    fw::Vec2 px;
    if (!FingerScreen(px)) return false;
    // Compares names, not pointers, so another node under the finger with the probe's name counts
    // too.
    for (fw::Node* n : NodesAtScreen(px, within))
        if (n && n->name == probe->node()->name) return true;
    return false;
}

}  // namespace game::script

namespace game::script {

void TrackSwipe(bool& isDraging, fw::Vec2& startTouch, fw::Vec2& delta) {
    if (fw::Input::GetMouseButtonDown(0)) {
        isDraging = true;
        startTouch = fw::Input::MousePositionYUp();
    } else if (fw::Input::GetMouseButtonUp(0)) {
        isDraging = false;
        startTouch = delta = {0, 0};
    }
    // Runs after the mouse branch, so when both report in one frame the touch decides the start
    // point.
    if (fw::Input::touchCount() > 0) {
        fw::Touch t = fw::Input::GetTouch(0);
        if (t.phase == fw::TouchPhase::Began) {
            isDraging = true;
            startTouch = idiom::ScreenYUp(t.position);
        } else if (t.phase == fw::TouchPhase::Ended || t.phase == fw::TouchPhase::Canceled) {
            isDraging = false;
            startTouch = delta = {0, 0};
        }
    }
    // Recomputed from the start each frame, not accumulated: from (100, 200) to (130, 180) gives
    // (30, -20).
    delta = {0, 0};
    if (!isDraging) return;
    if (fw::Input::touchCount() > 0)
        delta = idiom::ScreenYUp(fw::Input::GetTouch(0).position) - startTouch;
    else if (fw::Input::GetMouseButton(0))
        delta = fw::Input::MousePositionYUp() - startTouch;
}

}  // namespace game::script
