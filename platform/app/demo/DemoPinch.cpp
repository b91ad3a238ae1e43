/*
 * Turns two touches or the mouse wheel into a uniform, clamped scale of the node. Update runs the
 * pinch as a small state machine: the first valid frame stores the finger distance and scale,
 * later frames scale relative to those, and the end reports the size.
 */
#include "platform/app/demo/DemoPinch.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(DemoPinch);

void DemoPinch::Reflect(Reflector& r) {
    r.field("minScale", minScale);
    r.field("maxScale", maxScale);
    r.field("status", status);
}

bool DemoPinch::IsOver(Vec2 px) const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return false;
    return rt->LocalRect().Contains(Canvas::ScreenToLocalPoint(node(), px));
}

void DemoPinch::SetScale(float s) {
    s = Clamp(s, minScale, maxScale);
    node()->localScale = {s, s, 1};
}

void DemoPinch::Report() {
    int percent = static_cast<int>(std::lround(node()->localScale.x * 100));
    std::string text = "The " + node()->name + " is at " + std::to_string(percent) + "%";
    if (Label* l = status.get()) l->text = text;
    Log::Info("Demo: " + text);
}

void DemoPinch::Update() {
    int count = Input::touchCount();
    if (count >= 2) {
        Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        bool ending = a.phase == TouchPhase::Ended || a.phase == TouchPhase::Canceled ||
                      b.phase == TouchPhase::Ended || b.phase == TouchPhase::Canceled;
        float d = (a.position - b.position).Length();
        if (!pinching_) {
            // Only the midpoint has to lie over the picture; the distance check keeps the later
            // division away from zero.
            if (!ending && IsOver((a.position + b.position) * 0.5f) && d > 1) {
                pinching_ = true;
                startDistance_ = d;
                startScale_ = node()->localScale.x;
            }
            return;
        }
        // Measured from the start values, so errors do not add up: from 200 apart at scale 1, a
        // distance of 300 gives 1.5.
        if (d > 1) SetScale(startScale_ * d / startDistance_);
        if (ending) {
            pinching_ = false;
            Report();
        }
        return;
    }
    // Covers a pinch whose touch count falls below two before an ending phase was seen.
    if (pinching_) {
        pinching_ = false;
        Report();
    }
    float wheel = Input::mouseScrollDelta();
    if (wheel != 0 && IsOver(Input::mousePosition())) {
        // Multiplying makes equal steps up and down cancel out, unless a limit was hit.
        SetScale(node()->localScale.x * std::pow(1.1f, wheel));
        Report();
    }
}

}  // namespace fw
