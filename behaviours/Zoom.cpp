/*
 * Scales a node step by step from a two-finger pinch. Update calls checkForMultiTouch, which
 * measures the change in finger distance and hands it to the class's OnPinch; that picks
 * ShrinkStep or GrowStep and writes the result through ApplyStep. The subclasses differ in which
 * directions they accept and in what reaching 0.5 or 2 does. The step helpers use parentObject
 * unchecked and rely on checkForMultiTouch having returned early when it is unset.
 */
#include "behaviours/Zoom.h"

#include <algorithm>

#include "idioms/Idioms.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(ZoomIn);
FW_REGISTER(ZoomOut);
FW_REGISTER(TuanZoomIn);
FW_REGISTER(PinchZoom);
FW_REGISTER(TuanZoomOut);

// --- the shared pinch -------------------------------------------------------------------------

void PinchZoomBase::ReflectPinch(fw::Reflector& r) {
    r.field("scale_factor", scale_factor);
    r.field("MAXSCALE", MAXSCALE);
    r.field("MIN_SCALE", MIN_SCALE);
    r.field("isMousePressed", isMousePressed);
    r.field("prevDist", prevDist);
    r.field("curDist", curDist);
    r.field("midPoint", midPoint);
    r.field("ScreenSize", ScreenSize);
    r.field("originalPos", originalPos);
    r.field("parentObject", parentObject);
    r.field("_bool", _bool);
    r.handler("Drag", &PinchZoomBase::Drag);
    r.handler("Exit", &PinchZoomBase::Exit);
}

void PinchZoomBase::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"parentObject", &parentObject}});
}

void PinchZoomBase::Start() {
    fw::Camera* cam = fw::Camera::Main();
    fw::Vec2 corner{static_cast<float>(fw::Input::ScreenWidth()), 0};
    // Without a camera the corner stays in pixels instead of world units.
    ScreenSize = cam ? cam->ScreenToWorldPoint(corner, 0).xy() : corner;
    originalPos = parentObject ? parentObject->Position() : fw::Vec3{};
    isMousePressed = false;
}

void PinchZoomBase::Drag() {
    _bool = true;
    fw::Log::Info("Drag");
}

void PinchZoomBase::Exit() {
    _bool = false;
    fw::Log::Info("EndDrag");
}

void PinchZoomBase::checkForMultiTouch() {
    if (fw::Input::touchCount() != 2 || !parentObject) return;
    fw::Touch t0 = fw::Input::GetTouch(0), t1 = fw::Input::GetTouch(1);
    // If either finger rests this frame nothing is measured, and the scale stays as it is.
    if (t0.phase != fw::TouchPhase::Moved || t1.phase != fw::TouchPhase::Moved) return;
    curDist = t0.position - t1.position;
    // Taking each touch's delta away gives its place one frame earlier. With touches at x = 100
    // and 300 and deltas of +10 and -10, the distance was 220 and is now 200, so OnPinch gets -20:
    // closing.
    prevDist = (t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition);
    OnPinch(curDist.Length() - prevDist.Length());
}

void PinchZoomBase::scaleFromPosition(fw::Vec3 scale, fw::Vec3 fromPos) {
    if (parentObject) parentObject->localScale = scale;
}

bool PinchZoomBase::ShrinkStep(fw::Vec2& next) const {
    fw::Vec3 s = parentObject->localScale;
    if (!(s.x > MIN_SCALE && s.y > MIN_SCALE)) return false;
    // The clamp makes the last step shorter: with a limit of 0.5 and a step of 0.07, 0.55 becomes
    // 0.5 and not 0.48. Callers may use next only after a true result, since it is not written
    // otherwise.
    next = {std::max(s.x - scale_factor, MIN_SCALE), std::max(s.y - scale_factor, MIN_SCALE)};
    return true;
}

bool PinchZoomBase::GrowStep(fw::Vec2& next) const {
    fw::Vec3 s = parentObject->localScale;
    if (!(s.x < MAXSCALE && s.y < MAXSCALE)) return false;
    next = {std::min(s.x + scale_factor, MAXSCALE), std::min(s.y + scale_factor, MAXSCALE)};
    return true;
}

// Sets z to 1 whatever it was before, whereas ClampTo keeps the current z.
void PinchZoomBase::ApplyStep(fw::Vec2 s) { scaleFromPosition({s.x, s.y, 1}, midPoint); }

void PinchZoomBase::ClampTo(float v) { parentObject->localScale = {v, v, parentObject->localScale.z}; }

// --- ZoomIn -----------------------------------------------------------------------------------

void ZoomIn::Reflect(fw::Reflector& r) {
    ReflectPinch(r);
    r.field("_boolItem", _boolItem);
    r.field("k", k);
    r.field("isZoomOut", isZoomOut);
}

void ZoomIn::Start() {
    _boolItem = false;
    PinchZoomBase::Start();
}

void ZoomIn::Update() {
    if (_bool) checkForMultiTouch();
}

void ZoomIn::OnPinch(float d) {
    fw::Vec2 next;
    if (_boolItem) return;
    if (d < 0 && ShrinkStep(next)) {
        ApplyStep(next);
        // ShrinkStep clamps to MIN_SCALE, so with the default of 0.5 the last step lands exactly
        // on the goal and passes this test.
        if (next.x > 0.5f) return;
        // Locked before the win check, so further closing frames return at the top and do not ask
        // for the win again.
        _boolItem = true;
        idiom::HideLevelHint(this);
        idiom::WinCheck();
    } else if (d > 0 && isZoomOut && GrowStep(next)) {
        ApplyStep(next);
        // GrowStep stops only at MAXSCALE, so the lower ceiling of 2 is held here: 1.98 steps to
        // 2.05 and is put back to 2.
        if (next.x >= 2) ClampTo(2);
    }
}

// --- ZoomOut ----------------------------------------------------------------------------------

void ZoomOut::Reflect(fw::Reflector& r) {
    ReflectPinch(r);
    r.field("_boolItem", _boolItem);
    r.field("isZoomIn", isZoomIn);
}

void ZoomOut::Start() {
    _boolItem = false;
    PinchZoomBase::Start();
}

void ZoomOut::Update() {
    if (_bool) checkForMultiTouch();
}

void ZoomOut::OnPinch(float d) {
    fw::Vec2 next;
    if (_boolItem) return;
    if (d < 0 && isZoomIn && ShrinkStep(next)) {
        ApplyStep(next);
        // MIN_SCALE is 0.1 in this class, so ShrinkStep alone would go below 0.5: 0.52 steps to
        // 0.45 and is raised to 0.5 here.
        if (next.x <= 0.5f) ClampTo(0.5f);
    } else if (d > 0 && GrowStep(next)) {
        ApplyStep(next);
        // From 1 in steps of 0.07, fourteen opening frames reach 1.98 and the fifteenth 2.05,
        // which wins. The scale is not pulled back to 2 on this path.
        if (next.x < 2) return;
        _boolItem = true;
        idiom::HideLevelHint(this);
        idiom::WinCheck();
    }
}

// --- TuanZoomIn -------------------------------------------------------------------------------

void TuanZoomIn::Reflect(fw::Reflector& r) {
    ReflectPinch(r);
    r.field("k", k);
}

void TuanZoomIn::Start() {
    flags::TuanZoomIn::ClearAtStart();
    PinchZoomBase::Start();
}

void TuanZoomIn::Update() {
    if (_bool) checkForMultiTouch();
}

void TuanZoomIn::OnPinch(float d) {
    fw::Vec2 next;
    // An unchanged distance (d = 0) is turned away here along with opening fingers.
    if (d >= 0 || _boolItem || !ShrinkStep(next)) return;
    ApplyStep(next);
    if (next.x <= 0.5f) _boolItem = true;
}

// --- PinchZoom --------------------------------------------------------------------------------

void PinchZoom::Reflect(fw::Reflector& r) {
    ReflectPinch(r);
    r.field("_boolItem", _boolItem);
    r.field("k", k);
}

void PinchZoom::Update() { checkForMultiTouch(); }

void PinchZoom::OnPinch(float d) {
    fw::Vec2 next;
    // The drag flag is tested here because this class's Update measures without looking at it.
    if (d > 0 || !_bool || _boolItem || !ShrinkStep(next)) return;
    // Once locked, later pinches return above, so the node stays at the scale applied below.
    if (next.x <= 0.5f) _boolItem = true;
    ApplyStep(next);
}

}  // namespace game
