/*
 * Turns pinch movement into one-way scale steps: OnPinch drops movement in the wrong direction,
 * applies the step, then tests the new x scale against the goal.
 */
#include "early_levels/EarlyPinch.h"

namespace game {

void EarlyPinch::Start() {
    Done() = false;
    PinchZoomBase::Start();
}

void EarlyPinch::Update() {
    if (Pinching()) checkForMultiTouch();
}

void EarlyPinch::OnPinch(float d) {
    if (Done() || !parentObject) return;
    const bool grow = Grows();
    if (grow ? d <= 0 : d >= 0) return;
    fw::Vec2 next;
    if (!(grow ? GrowStep(next) : ShrinkStep(next))) return;
    OnStep();
    ApplyStep(next);
    if (grow ? next.x >= Goal() : next.x <= Goal()) OnGoal();
}

}  // namespace game
