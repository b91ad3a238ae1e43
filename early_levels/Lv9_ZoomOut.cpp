/*
 * Combines a one-finger drag with a two-finger pinch on parentObject. DragItem moves the node and
 * records its distance from Sun until TriggerExit::_boolTrigger is up. Update passes a two-finger
 * move to the inherited checkForMultiTouch, and OnPinch grows the node if the recorded distance
 * allows. Exit restores the scale and position kept by Start when the trigger was not reached.
 */
#include "early_levels/Lv9_ZoomOut.h"

#include "idioms/Idioms.h"
#include "behaviours/Triggers.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv9_ZoomOut);

void Lv9_ZoomOut::Reflect(fw::Reflector& r) {
    // The shared pinch fields, with this class's own end of drag.
    r.field("scale_factor", scale_factor);
    r.field("MAXSCALE", MAXSCALE);
    r.field("MIN_SCALE", MIN_SCALE);
    r.field("prevDist", prevDist);
    r.field("curDist", curDist);
    r.field("parentObject", parentObject);
    r.field("_bool", _bool);
    r.field("TriggerItem", TriggerItem);
    r.field("Sun", Sun);
    r.field("v", v);
    r.field("v1", v1);
    r.field("dist", dist);
    r.handler("Drag", &PinchZoomBase::Drag);
    r.handler("DragItem", &Lv9_ZoomOut::DragItem);
    r.handler("Exit", &Lv9_ZoomOut::Exit);
}

void Lv9_ZoomOut::Validate(fw::ValidationReport& report) const {
    PinchZoomBase::Validate(report);
    idiom::Need(report, {{"TriggerItem", &TriggerItem}, {"Sun", &Sun}});
}

void Lv9_ZoomOut::Start() {
    PinchZoomBase::Start();
    _boolItem = _boolItem1 = _boolItem2 = _boolItem3 = false;
    if (parentObject) {
        v = parentObject->localScale.xy();
        v1 = parentObject->localPosition.xy();
    }
}

void Lv9_ZoomOut::Update() {
    if (!_bool || !parentObject) return;
    if (fw::Input::touchCount() != 2) return;
    fw::Touch t0 = fw::Input::GetTouch(0), t1 = fw::Input::GetTouch(1);
    // Both fingers must have moved in this frame; if one rests, the frame is no pinch step.
    if (t0.phase != fw::TouchPhase::Moved || t1.phase != fw::TouchPhase::Moved) return;
    // Stops DragItem from here on, so a finger left on the screen does not pull the node about.
    _boolItem2 = true;
    if (!TriggerExit::_boolTrigger) idiom::SnapBack(parentObject.get(), v1);
    checkForMultiTouch();
}

void Lv9_ZoomOut::OnPinch(float d) {
    fw::Vec2 next;
    // dist is what DragItem last measured, not the present distance, because a pinch blocks
    // DragItem. The bound is inclusive: 0.5 may still grow, 0.6 may not. GrowStep comes last, so
    // it runs only once the other tests have passed.
    if (d <= 0 || _boolItem || dist > kSunRadius || !GrowStep(next)) return;
    if (!_boolItem3) {
        _boolItem3 = true;
        idiom::Hide(TriggerItem.get());
    }
    ApplyStep(next);
    // Tested after the step is applied, so the step that reaches the goal still counts and the
    // next one is refused.
    if (next.x >= kGoalScale) _boolItem = true;
}

void Lv9_ZoomOut::DragItem() {
    if (_boolItem1 || _boolItem2 || !parentObject) return;
    // Measured before the node moves, so it describes the place the previous event left it in.
    dist = idiom::Distance2D(parentObject.get(), Sun.get());
    if (!TriggerExit::_boolTrigger) {
        idiom::DragFollow(parentObject.get());
    } else {
        _boolItem1 = true;
        _boolItem2 = true;
    }
}

void Lv9_ZoomOut::Exit() {
    if (TriggerExit::_boolTrigger) return;
    _bool = false;
    idiom::Show(TriggerItem.get());
    if (parentObject) {
        parentObject->localScale = {v.x, v.y, 0};
        parentObject->localPosition = {v1.x, v1.y, 0};
    }
    _boolItem = _boolItem2 = _boolItem3 = false;
    fw::Log::Info("EndDrag");
    idiom::PlayFailSound();
}

}  // namespace game
