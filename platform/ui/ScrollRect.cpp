/*
 * Moves a content rectangle within a viewport by dragging, wheel, glide, spring or direct request.
 * The movers work out a new position in the space of the content's parent, correct it with
 * CalculateOffset, which measures how far the content has left the view's edges, and store it
 * through SetContentPosition, which notifies listeners. The drag handlers place the content while
 * dragging_ is set; LateUpdate meanwhile samples its speed into velocity and, after release, uses
 * that speed to glide or spring back.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(ScrollRect);

namespace {

struct ScrollShorthand {
    ScrollShorthand() { Resources::RegisterShorthand("scroll", "ScrollRect", "content"); }
} g_scrollShorthand;

// Picks x for 0 and y for any other index, so the loops below can handle both axes with the same
// code.
float& Axis(Vec2& v, int i) { return i == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int i) { return i == 0 ? v.x : v.y; }

// Turns an overshoot into a smaller visible stretch that grows ever more slowly and stays below
// viewSize. For an overshoot of 200 in a view of 400, k = 1 - 1 / 1.275, about 0.216, and the
// stretch is about 86. The sign follows the overshoot.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float k = 1.f - 1.f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.f);
    return k * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // Polynomial approximation of exp(-x), which stays between 0 and 1 for long steps too.
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // If the step passed the target, it lands exactly on it and the velocity becomes zero, so the
    // spring does not swing back and forth.
    if ((originalTo - current > 0) == (out > originalTo)) {
        out = originalTo;
        velocity = (out - originalTo) / dt;
    }
    return out;
}

}  // namespace

void ScrollRect::Reflect(Reflector& r) {
    r.field("content", content);
    r.field("viewport", viewport);
    r.field("horizontal", horizontal);
    r.field("vertical", vertical);
    r.field("movementType", movementType);
    r.field("elasticity", elasticity);
    r.field("inertia", inertia);
    r.field("decelerationRate", decelerationRate);
    r.field("scrollSensitivity", scrollSensitivity);
}

void ScrollRect::Validate(ValidationReport& report) const {
    // Only content is required, because Viewport() falls back to this node's own rectangle.
    if (!content) report.Missing("content");
}

void ScrollRect::Awake() {
    // An existing Mask keeps its settings. The check is made once here, so a viewport assigned
    // later gets no Mask from it.
    if (RectTransform* vp = Viewport(); vp && !vp->GetComponent<Mask>()) vp->node()->AddComponent<Mask>();
}

void ScrollRect::OnDisable() {
    // Later OnDrag calls are ignored until a new OnBeginDrag, and no leftover glide resumes when
    // the component is enabled again.
    dragging_ = false;
    velocity = {0, 0};
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

// Gives the viewport's box in the space of the content's parent, the same space as the content's
// localPosition, so the two can be compared directly. Without a viewport or content the box is
// empty.
ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Bounds b{{0, 0}, {0, 0}};
    RectTransform* vp = Viewport();
    RectTransform* c = content.get();
    if (!vp || !c) return b;
    Node* parent = c->node()->Parent();
    Vec3 corners[4];
    vp->GetWorldCorners(corners);
    Affine inv = parent ? parent->WorldMatrix().Inverse() : Affine{};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = inv.Apply(corners[i]).xy();
        // The first corner replaces the zero start; otherwise the origin would wrongly be part of
        // the box.
        if (i == 0) b.min = b.max = p;
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

ScrollRect::Bounds ScrollRect::ContentBounds(bool padToView) const {
    Bounds b{{0, 0}, {0, 0}};
    RectTransform* c = content.get();
    if (!c) return b;
    Rect r = c->LocalRect();
    // The content's local matrix leads into its parent's space, matching ViewBounds, and takes in
    // its scale and rotation.
    Affine m = c->node()->LocalMatrix();
    Vec2 pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.Apply(Vec3{pts[i].x, pts[i].y, 0}).xy();
        if (i == 0) b.min = b.max = p;
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    if (padToView) {
        // Content smaller than the view behaves as if it filled it, around its pivot.
        Vec2 view = ViewBounds().Size();
        Vec2 size = b.Size();
        for (int a = 0; a < 2; ++a) {
            // The missing size is shared out by pivot. Content 100 high in a view of 400 lacks
            // 300: with pivot.y = 1 all of it goes below, so the content rests at the top of the
            // view.
            float excess = Axis(view, a) - Axis(size, a);
            if (excess <= 0) continue;
            float pivot = a == 0 ? c->pivot.x : c->pivot.y;
            Axis(b.min, a) -= excess * pivot;
            Axis(b.max, a) += excess * (1 - pivot);
        }
    }
    return b;
}

// Returns the correction that brings the content back over the view after a move by delta; zero
// means in bounds. If the top would end at 390 in a view reaching 400, off.y is 10. Axes that do
// not scroll give zero.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 off{0, 0};
    if (movementType == MovementType::Unrestricted || !content) return off;
    Bounds c = ContentBounds(true);
    Bounds v = ViewBounds();
    Vec2 min = c.min + delta, max = c.max + delta;
    if (horizontal) {
        if (min.x > v.min.x) off.x = v.min.x - min.x;
        else if (max.x < v.max.x) off.x = v.max.x - max.x;
    }
    if (vertical) {
        if (max.y < v.max.y) off.y = v.max.y - max.y;
        else if (min.y > v.min.y) off.y = v.min.y - min.y;
    }
    return off;
}

Vec2 ScrollRect::ContentPosition() const {
    return content ? content->node()->localPosition.xy() : Vec2{0, 0};
}

void ScrollRect::SetContentPosition(Vec2 p) {
    if (!content) return;
    Node* n = content->node();
    Vec2 cur = n->localPosition.xy();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Changes too small to matter are dropped, so listeners are not called for a content that
    // stands still.
    if (std::fabs(p.x - cur.x) < 1e-5f && std::fabs(p.y - cur.y) < 1e-5f) return;
    n->localPosition.x = p.x;
    n->localPosition.y = p.y;
    NotifyChanged();
}

void ScrollRect::NotifyChanged() {
    if (onValueChanged.empty()) return;
    Vec2 np = NormalizedPosition();
    // Loops over a copy so that a callback can add or remove listeners without invalidating the
    // iteration.
    auto fns = onValueChanged;
    for (auto& fn : fns)
        if (fn) fn(np);
}

Vec2 ScrollRect::ScreenToContentParent(Vec2 screenPx) const {
    // Measured in the parent's space because the content itself moves during the drag, and its own
    // space would shift under the pointer.
    Node* parent = content ? content->node()->Parent() : nullptr;
    return Canvas::ScreenToLocalPoint(parent ? parent : node(), screenPx);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content) return;
    dragging_ = true;
    velocity = {0, 0};
    // OnDrag works from these two starting points and not from step to step, so rounding does not
    // add up and a stretched content follows the pointer back exactly.
    pointerStart_ = ScreenToContentParent(e.position);
    contentStart_ = ContentPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    Vec2 local = ScreenToContentParent(e.position);
    Vec2 cur = ContentPosition();
    Vec2 pos = contentStart_ + (local - pointerStart_);
    if (!horizontal) pos.x = cur.x;
    if (!vertical) pos.y = cur.y;
    Vec2 off = CalculateOffset(pos - cur);
    pos = pos + off;
    // At this point pos sits at the edge, and Elastic adds back a reduced part of the overshoot.
    // Pulled 200 too far up in a view of 400, off.y is -200 and the content ends about 86 past the
    // edge. Clamped stays at the edge.
    if (movementType == MovementType::Elastic) {
        Vec2 view = ViewBounds().Size();
        if (off.x != 0) pos.x -= RubberDelta(off.x, view.x);
        if (off.y != 0) pos.y -= RubberDelta(off.y, view.y);
    }
    SetContentPosition(pos);
}

// Velocity is left as it is, since LateUpdate starts the glide from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData&, float amount) {
    if (!IsActiveAndEnabled() || !content) return;
    Vec2 cur = ContentPosition();
    Vec2 pos = cur;
    float d = amount * scrollSensitivity;
    // Wheel away from the user shows what lies above (or to the left).
    if (vertical) pos.y -= d;
    else if (horizontal) pos.x += d;
    // Applies to Elastic as well, so the wheel stops at the edge and does not stretch the content.
    if (movementType != MovementType::Unrestricted) pos = pos + CalculateOffset(pos - cur);
    StopMovement();
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::deltaTime;
    // Both SmoothDamp and the speed measurement divide by dt.
    if (dt <= 0) return;
    Vec2 off = CalculateOffset({0, 0});
    Vec2 pos = ContentPosition();
    bool moving = off.x != 0 || off.y != 0 || velocity.x != 0 || velocity.y != 0;
    if (!dragging_ && moving) {
        for (int a = 0; a < 2; ++a) {
            bool on = a == 0 ? horizontal : vertical;
            float& v = Axis(velocity, a);
            if (!on) {
                v = 0;
                continue;
            }
            // Out of bounds the spring takes over from the glide and starts with the current
            // velocity, so the motion has no jump.
            if (movementType == MovementType::Elastic && Axis(off, a) != 0) {
                float p = Axis(pos, a);
                Axis(pos, a) = SmoothDamp(p, p + Axis(off, a), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowing independent of the frame rate: at
                // 0.135, a speed of 1000 is 135 after one second however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(pos, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The content has not moved yet, so the difference to its present position is the
            // delta being tested. An axis that met an edge loses its speed.
            Vec2 c = CalculateOffset(pos - ContentPosition());
            pos = pos + c;
            if (c.x != 0) velocity.x = 0;
            if (c.y != 0) velocity.y = 0;
        }
        SetContentPosition(pos);
    }
    if (dragging_ && inertia && hasPrev_) {
        Vec2 now = ContentPosition();
        Vec2 v = (now - prevPosition_) / dt;
        // Smooths the measured speed so that one uneven frame does not decide the glide. At dt =
        // 0.016 the new sample counts for 16 percent; from 0.1 seconds up it replaces the old
        // value.
        velocity = velocity + (v - velocity) * std::min(1.f, dt * 10.f);
    }
    // Recorded on passes without a drag too, so the first sample of a drag is measured from a
    // recent position.
    prevPosition_ = ContentPosition();
    hasPrev_ = true;
}

FrameNeed ScrollRect::WantsFrame() const {
    if (!content) return FrameNeed::None();
    if (dragging_ || velocity.x != 0 || velocity.y != 0) return FrameNeed::Next();
    // Content at rest can still be out of bounds, for example after it was resized, and needs
    // frames for LateUpdate to bring it back.
    Vec2 off = CalculateOffset({0, 0});
    return off.x != 0 || off.y != 0 ? FrameNeed::Next() : FrameNeed::None();
}

Vec2 ScrollRect::NormalizedPosition() const {
    Vec2 out{0, 0};
    if (!content) return out;
    Bounds c = ContentBounds(true);
    Bounds v = ViewBounds();
    for (int a = 0; a < 2; ++a) {
        float hidden = Axis(c.Size(), a) - Axis(v.Size(), a);
        float gap = Axis(v.min, a) - Axis(c.min, a);
        // The share of the hidden length that lies before the view. Content 1000 long in a view of
        // 400 hides 600; starting 150 before the view, it gives 0.25. A stretched content can give
        // values outside 0..1. When nothing is hidden the result is just 0 or 1.
        Axis(out, a) = hidden <= 1e-4f ? (gap > 1e-3f ? 1.f : 0.f) : gap / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    if (!content) return;
    Bounds c = ContentBounds(true);
    Bounds v = ViewBounds();
    Vec2 pos = ContentPosition();
    for (int a = 0; a < 2; ++a) {
        float hidden = Axis(c.Size(), a) - Axis(v.Size(), a);
        if (hidden <= 1e-4f || !(a == 0 ? horizontal : vertical)) continue;
        float want = Clamp01(Axis(p, a));
        // The reverse of NormalizedPosition: 0.25 of 600 hidden puts the content's lower edge 150
        // before the view's. The position is shifted by the difference, because localPosition is
        // generally not that edge.
        float desiredMin = Axis(v.min, a) - want * hidden;
        Axis(pos, a) += desiredMin - Axis(c.min, a);
    }
    SetContentPosition(pos);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    // The other axis is read and written back, which also clamps it to 0..1.
    SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollRect::ScrollTo(RectTransform* target) {
    if (!target || !content) return;
    Node* parent = content->node()->Parent();
    Affine inv = parent ? parent->WorldMatrix().Inverse() : Affine{};
    Vec3 corners[4];
    target->GetWorldCorners(corners);
    Bounds t{{0, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = inv.Apply(corners[i]).xy();
        if (i == 0) t.min = t.max = p;
        t.min = {std::min(t.min.x, p.x), std::min(t.min.y, p.y)};
        t.max = {std::max(t.max.x, p.x), std::max(t.max.y, p.y)};
    }
    Bounds v = ViewBounds();
    Vec2 delta{0, 0};
    // Moves by the least amount that brings the target in; one already inside gives zero. In a
    // view from 0 to 400, a target from -150 to -50 gives 150. The top is checked first, so a
    // target too tall for the view whose top is hidden is aligned by its top.
    if (vertical) {
        if (t.max.y > v.max.y) delta.y = v.max.y - t.max.y;
        else if (t.min.y < v.min.y) delta.y = v.min.y - t.min.y;
    }
    if (horizontal) {
        if (t.min.x < v.min.x) delta.x = v.min.x - t.min.x;
        else if (t.max.x > v.max.x) delta.x = v.max.x - t.max.x;
    }
    Vec2 cur = ContentPosition();
    Vec2 pos = cur + delta;
    if (movementType != MovementType::Unrestricted) pos = pos + CalculateOffset(pos - cur);
    // Ends any glide first, otherwise LateUpdate would carry the content away from the target
    // again.
    StopMovement();
    SetContentPosition(pos);
}

}  // namespace fw
