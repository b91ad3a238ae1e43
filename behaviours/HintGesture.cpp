/*
 * Plays a looping demonstration of a touch gesture with one or two finger pictures. OnEnable reads
 * the kind and stores the finger's pose; Update advances a clock, asks Slot when this step's turn
 * comes among its sibling gestures, and then either steps aside or passes the local time to
 * PoseAt. PoseAt derives the picture from that time and the stored pose, not from the previous
 * frame. Siblings exchange no messages: each works out the same cycle for itself, so they stay in
 * turn when enabled together. OnDisable puts the fingers back.
 */
#include "behaviours/HintGesture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace game {

FW_REGISTER(HintGesture);

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kPress = 0.25f;       // finger down before a move, seconds
constexpr float kHold = 0.3f;         // finger still at the end of a move, seconds
constexpr float kTapSeconds = 0.5f;   // one tap
constexpr float kPressScale = 0.86f;  // the finger pressed against the glass
constexpr float kTipShare = 0.42f;    // the tip of the pointing finger, of its height above the middle
constexpr float kPinchNear = 35, kPinchFar = 150;  // half the gap between two pinching tips

const char* const kTrailTemplate = "Levels/Common/HintTrail";
const char* const kRingTemplate = "Levels/Common/HintRing";

// Eases in and out: 0.25 gives about 0.16, 0.5 gives 0.5. The clamp holds the ends, so times
// before the press is over give 0 and times after the move give 1.
float Smooth(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// How far the finger is pressed: 0 up, 1 down, easing in over `in` seconds from `at`.
float PressBetween(float time, float down, float up, float in = 0.12f) {
    if (time < down || time > up) return 0;
    // The smallest of full depth, the ramp down and the ramp up wins. With down 0.12, up 0.32 and
    // in 0.06, time 0.15 gives 0.5 and time 0.2 gives 1.
    return std::min({1.f, (time - down) / in, (up - time) / in});
}

// Positive degrees turn counter-clockwise with y up: (0, 1) turned by 90 becomes (-1, 0).
fw::Vec2 Rotate(fw::Vec2 v, float degrees) {
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Any other text, the empty one included, gives a zero vector, which Validate takes as the sign of
// an unknown word.
fw::Vec2 DirectionOf(const std::string& d) {
    if (d == "left") return {-1, 0};
    if (d == "right") return {1, 0};
    if (d == "up") return {0, 1};
    if (d == "down") return {0, -1};
    return {0, 0};
}

// The node's centre in world units: its rectangle's middle, else its position.
fw::Vec3 CentreOf(const fw::Node* n) {
    if (auto* rt = n->GetComponent<fw::RectTransform>()) {
        fw::Vec3 c[4];
        rt->GetWorldCorners(c);
        // Corners 0 and 2 lie opposite each other, so their average is the middle wherever the
        // pivot sits.
        return (c[0] + c[2]) * 0.5f;
    }
    return n->Position();
}

float HeightOf(const fw::Node* n, float fallback) {
    auto* rt = n ? n->GetComponent<fw::RectTransform>() : nullptr;
    return rt ? rt->Size().y : fallback;
}

void SetAlpha(fw::Node* n, float a) {
    if (!n) return;
    if (auto* g = n->GetComponent<fw::Graphic>()) g->SetAlpha(a);
}

}  // namespace

// The match is exact, and out is left untouched when it fails, so the caller must look at the
// result before using it.
bool HintGesture::ParseKind(const std::string& text, Kind& out) {
    static const std::pair<const char*, Kind> kNames[] = {
        {"still", Kind::Still}, {"tap", Kind::Tap},     {"drag", Kind::Drag},
        {"swipe", Kind::Swipe}, {"pinch", Kind::Pinch}, {"dial", Kind::Dial},
    };
    for (const auto& [name, kind] : kNames)
        if (text == name) {
            out = kind;
            return true;
        }
    return false;
}

void HintGesture::Reflect(fw::Reflector& r) {
    r.field("gesture", gesture);
    r.field("finger", finger);
    r.field("finger2", finger2);
    r.field("from", from);
    r.field("to", to);
    r.field("fromPoint", fromPoint);
    r.field("toPoint", toPoint);
    r.field("by", by);
    r.field("taps", taps);
    r.field("direction", direction);
    r.field("length", length);
    r.field("pinch", pinch);
    r.field("degrees", degrees);
    r.field("startAngle", startAngle);
    r.field("radius", radius);
    r.field("seconds", seconds);
    r.field("rest", rest);
    r.field("step", step);
}

void HintGesture::Validate(fw::ValidationReport& report) const {
    Kind k;
    if (!ParseKind(gesture, k)) {
        report.Problem("gesture \"" + gesture + "\" is not tap, drag, swipe, pinch, dial or still");
        return;
    }
    if (k == Kind::Still) return;
    if (!FirstFinger()) report.Problem("there is no finger: set finger or give the node a child named Finger");
    if (k == Kind::Tap && (taps < 1 || taps > 30)) report.Problem("taps must be 1 to 30");
    if (k == Kind::Swipe && !direction.empty() && DirectionOf(direction) == fw::Vec2{0, 0})
        report.Problem("direction \"" + direction + "\" is not left, right, up or down");
    // With from unset as well, End would fall back to a swipe to the right, so the template has to
    // say which way it means.
    if (k == Kind::Swipe && direction.empty() && !to && fromPoint == toPoint && by == fw::Vec2{0, 0})
        report.Problem("a swipe needs a direction, a to / toPoint apart from where it starts, or a by");
    if (k == Kind::Pinch && pinch != "in" && pinch != "out") report.Problem("pinch must be in or out");
    if (seconds < 0 || rest < 0) report.Problem("seconds and rest cannot be negative");
}

// The finger field wins; otherwise the first direct child whose name starts with "Finger" is
// taken, so "Finger2" matches too.
fw::Node* HintGesture::FirstFinger() const {
    if (finger) return finger.get();
    for (const auto& c : node()->Children())
        if (c->name.rfind("Finger", 0) == 0) return c.get();
    return nullptr;
}

float HintGesture::PassSeconds() const {
    auto move = [this](float pace) { return seconds > 0 ? seconds : pace; };
    switch (kind_) {
        case Kind::Still: return 0;
        case Kind::Tap: return kTapSeconds * std::max(1, taps) + rest;
        case Kind::Drag: return kPress + move(1.2f) + kHold + rest;
        case Kind::Swipe: return kPress + move(0.35f) + kHold + rest;
        case Kind::Pinch: return kPress + move(0.9f) + kHold + rest;
        case Kind::Dial: return kPress + move(1.3f) + kHold + rest;
    }
    return 0;
}

void HintGesture::OnEnable() {
    clock_ = 0;
    playing_ = false;
    if (!ParseKind(gesture, kind_)) kind_ = Kind::Still;
    if (kind_ == Kind::Still) return;
    finger_ = FirstFinger();
    // Stored before this step poses the finger. Later scales and alphas are computed from this
    // pose, so they do not drift from frame to frame.
    if (fw::Node* f = finger_.get()) home_ = PoseOf(f);
}

HintGesture::Pose HintGesture::PoseOf(const fw::Node* f) {
    auto* g = f->GetComponent<fw::Graphic>();
    return {f->localPosition, f->localScale, g ? g->Alpha() : 1.f};
}

// Hides through alpha and leaves the node active. A finger without a Graphic cannot be faded and
// stays as it is.
void HintGesture::Fade(fw::Node* f, const Pose& home, bool shown) {
    if (!f) return;
    if (auto* g = f->GetComponent<fw::Graphic>()) g->SetAlpha(shown ? home.alpha : 0.f);
}

void HintGesture::OnDisable() { Restore(); }

void HintGesture::Restore() {
    auto back = [](fw::Node* f, const Pose& p) {
        if (!f) return;
        f->localPosition = p.position;
        f->localScale = p.scale;
        Fade(f, p, true);
    };
    // A step that never posed or faded its finger leaves it alone, so it does not undo what a
    // sibling using the same finger has done.
    if (playing_) {
        back(finger_.get(), home_);
        if (finger2_ && !copied2_) back(finger2_.get(), home2_);
    }
    // The mirrored copy has no template pose to return to, so it is switched off and kept;
    // SecondFinger switches it on again.
    if (copied2_ && finger2_) finger2_->SetActive(false);
    HideHelpers();
    playing_ = false;
}

// Collected afresh on each call, so a step that is disabled or destroyed drops out of the cycle. A
// node without a parent has only its own gestures.
std::vector<HintGesture*> HintGesture::Group() const {
    std::vector<HintGesture*> all;
    auto take = [&all](const fw::Node* n) {
        if (!n->ActiveInHierarchy()) return;
        for (const auto& c : n->Components())
            if (auto* g = dynamic_cast<HintGesture*>(c.get()); g && g->enabled() && !g->IsDestroyed())
                all.push_back(g);
    };
    if (const fw::Node* parent = node()->Parent()) {
        for (const auto& sibling : parent->Children()) take(sibling.get());
    } else {
        take(node());
    }
    // Stable, so gestures with equal step numbers play in sibling order. The members must agree on
    // the order, or two would play at the same time.
    std::stable_sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->step < b->step; });
    return all;
}

// start is the sum of the passes before this one, cycle the sum of them all. With passes of 2, 3
// and 1 seconds the second gets start 2 and cycle 6, so at clock 9 its local time is 9 mod 6 - 2 =
// 1.
void HintGesture::Slot(float& start, float& cycle) const {
    start = cycle = 0;
    for (const HintGesture* g : Group()) {
        if (g == this) start = cycle;
        cycle += g->PassSeconds();
    }
}

void HintGesture::Update() {
    if (kind_ == Kind::Still || !finger_) return;
    clock_ += fw::Time::deltaTime;
    float start, cycle;
    Slot(start, cycle);
    // The fmod below has no usable result for a cycle of 0.
    if (cycle <= 0) return;
    const float at = std::fmod(clock_, cycle) - start;
    if (at < 0 || at >= PassSeconds()) {
        StepAside();
        // Waiting fades the finger too, so Restore has to know about it even if this step never
        // got its turn.
        playing_ = true;
        return;
    }
    PoseAt(at);
}

void HintGesture::StepAside() {
    // Another step's turn: our helpers go, and our fingers wait out of sight unless the
    // other steps play them too.
    HideHelpers();
    const std::vector<HintGesture*> group = Group();
    auto sharedWithOthers = [&](const fw::Node* f) {
        for (const HintGesture* g : group)
            if (g != this && (g->FirstFinger() == f || g->finger2.get() == f)) return true;
        return false;
    };
    if (finger_ && !sharedWithOthers(finger_.get())) Fade(finger_.get(), home_, false);
    // The copy was made for this step, so it is faded without asking the group.
    if (finger2_ && (copied2_ || !sharedWithOthers(finger2_.get()))) Fade(finger2_.get(), home2_, false);
}

// Picks the end point in order: a named swipe direction, then by when to is unset, then to or
// toPoint. The result, like a, is in the units of the finger's parent.
fw::Vec2 HintGesture::End(fw::Vec2 a) const {
    if (kind_ == Kind::Swipe && !direction.empty()) return a + DirectionOf(direction) * length;
    if (!to && !(by == fw::Vec2{0, 0})) {
        // by is in this node's units; the finger's parent may differ from this node.
        const fw::Vec3 w0 = node()->TransformPoint({0, 0, 0}), w1 = node()->TransformPoint({by.x, by.y, 0});
        fw::Node* space = finger_ && finger_->Parent() ? finger_->Parent() : node();
        // Converting both ends and subtracting leaves a pure offset: the distance between the two
        // origins cancels, while scale and rotation carry over. With this node at scale 1 and the
        // finger's parent at 0.5, a by of 100 becomes 200.
        const fw::Vec3 l0 = space->InverseTransformPoint(w0), l1 = space->InverseTransformPoint(w1);
        return a + fw::Vec2{l1.x - l0.x, l1.y - l0.y};
    }
    const fw::Vec2 b = Where(to, toPoint);
    // A swipe that ended where it began would show no movement, so it goes right by length.
    if (kind_ == Kind::Swipe && b == a) return a + fw::Vec2{length, 0};
    return b;
}

// Gives a point in the units of the finger's parent, the space in which localPosition is written.
// A set node wins over the point, which is read in this node's own units.
fw::Vec2 HintGesture::Where(const fw::Ref<fw::Node>& n, fw::Vec2 point) const {
    fw::Node* space = finger_ && finger_->Parent() ? finger_->Parent() : node();
    fw::Vec3 world = n ? CentreOf(n.get()) : node()->TransformPoint({point.x, point.y, 0});
    fw::Vec3 local = space->InverseTransformPoint(world);
    return {local.x, local.y};
}

// Puts the finger so that its tip, not its middle, lies at p. An upright finger 110 high has its
// tip 46.2 above the middle, so the middle goes 46.2 below p when lifted and about 39.3 below when
// fully pressed.
void HintGesture::PlaceTip(fw::Node* f, const Pose& home, fw::Vec2 p, float press) {
    if (!f) return;
    // The finger points along its own y axis: its tip is above its middle, turned with it.
    const float tip = kTipShare * HeightOf(f, 110);
    const fw::Vec2 toTip = Rotate({0, tip}, f->localEuler.z);
    // Pressed, the finger sinks a little towards the tip and shrinks, as against glass.
    const fw::Vec2 middle = p - toTip * (1 - 0.15f * press);
    f->localPosition = {middle.x, middle.y, home.position.z};
    const float k = 1 - (1 - kPressScale) * press;
    f->localScale = {home.scale.x * k, home.scale.y * k, home.scale.z};
    Fade(f, home, true);
}

// The helper is created on first use, kept in slot and later only hidden and shown. The result is
// null when the finger has no parent or nothing could be created, and the callers then draw
// nothing.
fw::Node* HintGesture::Helper(fw::Ref<fw::Node>& slot, const char* templatePath) {
    if (!slot && finger_ && finger_->Parent()) {
        slot = fw::Resources::Instantiate(templatePath, finger_->Parent());
        // Behind the finger.
        if (slot) slot->SetSiblingIndex(std::max(0, finger_->SiblingIndex()));
    }
    return slot.get();
}

// The trail is one picture stretched between the points, with its own height kept. From (0, 0) to
// (30, 40) it is centred at (15, 20), 50 long and turned by about 53 degrees.
void HintGesture::ShowTrail(fw::Vec2 a, fw::Vec2 b, float alpha) {
    fw::Node* t = Helper(trail_, kTrailTemplate);
    if (!t) return;
    const fw::Vec2 d = b - a;
    const float len = d.Length();
    // Under one unit, as at the start of a move, there is hardly a direction to turn to.
    if (len < 1 || alpha <= 0) {
        t->SetActive(false);
        return;
    }
    t->SetActive(true);
    const fw::Vec2 mid = (a + b) * 0.5f;
    t->localPosition = {mid.x, mid.y, 0};
    t->localEuler = {0, 0, std::atan2(d.y, d.x) * 180 / kPi};
    if (auto* rt = t->GetComponent<fw::RectTransform>()) rt->SetSize({len, rt->Size().y});
    SetAlpha(t, alpha);
}

void HintGesture::ShowRing(fw::Vec2 at, float grow) {
    fw::Node* r = Helper(ring_, kRingTemplate);
    if (!r) return;
    // Both ends of the range mean no ring, so a caller can pass 0 until the ring is due.
    if (grow <= 0 || grow >= 1) {
        r->SetActive(false);
        return;
    }
    r->SetActive(true);
    r->localPosition = {at.x, at.y, 0};
    // The ring grows from 0.3 to 1.2 of its size while it fades: halfway it is at 0.75 with alpha
    // 0.5.
    const float k = 0.3f + 0.9f * grow;
    r->localScale = {k, k, 1};
    SetAlpha(r, 1 - grow);
}

void HintGesture::HideHelpers() {
    if (trail_) trail_->SetActive(false);
    if (ring_) ring_->SetActive(false);
}

// Chooses the second finger once and keeps it: the finger2 field, then a spare finger beside the
// first, then a mirrored copy. home2_ is set at the same moment, before PlaceTip moves the node.
fw::Node* HintGesture::SecondFinger() {
    if (finger2_) {
        if (copied2_ && !finger2_->ActiveSelf()) finger2_->SetActive(true);
        return finger2_.get();
    }
    if (finger2) {
        finger2_ = finger2;
        home2_ = PoseOf(finger2.get());
        return finger2_.get();
    }
    if (!finger_ || !finger_->Parent()) return nullptr;
    // The template's other finger beside the first, when it placed two.
    for (const auto& c : finger_->Parent()->Children())
        if (c.get() != finger_.get() && c->name.rfind("Finger", 0) == 0 && !c->GetComponent<HintGesture>()) {
            finger2_ = c.get();
            home2_ = PoseOf(c.get());
            return finger2_.get();
        }
    // A mirrored copy of the first finger, pointing the other way.
    finger2_ = fw::Resources::Instantiate(finger_.get(), finger_->Parent());
    if (!finger2_) return nullptr;
    finger2_->name = finger_->name + "Mirror";
    finger2_->localEuler = {0, 0, finger_->localEuler.z + 180};
    // The first finger may already be moved or faded when it is copied, so the pose comes from
    // home_ and not from the copy.
    home2_ = home_;
    copied2_ = true;
    return finger2_.get();
}

// time counts from the start of this step's own pass. Without a finger yet, it runs OnEnable
// itself, so it can be called before any Update.
void HintGesture::PoseAt(float time) {
    if (!finger_) OnEnable();
    fw::Node* f = finger_.get();
    if (kind_ == Kind::Still || !f) return;
    playing_ = true;
    // Takes the fixed phases off the pass again. For the drag of 2.25 seconds with rest 0.5 this
    // leaves 1.2, so the move ends at 1.45 and the hold at 1.75.
    const float move = PassSeconds() - rest - (kind_ == Kind::Tap ? 0 : kPress + kHold);
    const float endMove = kPress + move, endHold = endMove + kHold;
    const fw::Vec2 a = Where(from, fromPoint);
    auto resting = [&] {
        // Between playings the finger is out of sight, so it never seems to jump back.
        Fade(f, home_, false);
        HideHelpers();
        if (finger2_ && kind_ == Kind::Pinch) Fade(finger2_.get(), home2_, false);
    };
    switch (kind_) {
        case Kind::Still: return;
        case Kind::Tap: {
            const int n = std::max(1, taps);
            if (time >= kTapSeconds * n) return resting();
            const float in = std::fmod(time, kTapSeconds);
            const float press = PressBetween(in, 0.12f, 0.32f, 0.06f);
            PlaceTip(f, home_, a, press);
            // The ring starts at 0.18, just when the press reaches full depth (0.12 + 0.06), and
            // is gone at 0.5, the end of the tap.
            ShowRing(a, in < 0.18f ? 0 : (in - 0.18f) / 0.32f);
            return;
        }
        case Kind::Drag:
        case Kind::Swipe: {
            const fw::Vec2 b = End(a);
            if (time >= endHold) return resting();
            // A swipe flies off quickly and eases out; a drag carries the object steadily.
            float p = std::clamp((time - kPress) / std::max(move, 1e-3f), 0.f, 1.f);
            // At half the move time a swipe has covered 0.75 of the way and a drag 0.5.
            p = kind_ == Kind::Swipe ? 1 - (1 - p) * (1 - p) : Smooth(p);
            const fw::Vec2 tip = a + (b - a) * p;
            // A swipe lifts by the end of its move; a drag stays down 0.1 seconds longer, so it
            // lets go after it has stopped.
            const float press = kind_ == Kind::Swipe ? PressBetween(time, 0.f, endMove, 0.1f)
                                                     : PressBetween(time, 0.05f, endMove + 0.1f);
            PlaceTip(f, home_, tip, press);
            const float fade = time <= endMove ? 1.f : 1 - (time - endMove) / kHold;
            ShowTrail(a, tip, 0.85f * fade);
            return;
        }
        case Kind::Pinch: {
            // Fetched before the rest test, so that resting has a second finger to fade.
            fw::Node* g = SecondFinger();
            if (time >= endHold) return resting();
            const float p = Smooth((time - kPress) / std::max(move, 1e-3f));
            const bool out = pinch != "in";
            // gap runs from the centre to one tip, so the tips are 70 apart when near and 300 when
            // far.
            const float gap = out ? kPinchNear + (kPinchFar - kPinchNear) * p
                                  : kPinchFar - (kPinchFar - kPinchNear) * p;
            const float press = PressBetween(time, 0.05f, endMove + 0.1f);
            // The tips sit on the line the two fingers point along, either side of the centre.
            const fw::Vec2 along = Rotate({0, -1}, f->localEuler.z);
            // along points away from where the first finger points, so that finger sits behind the
            // centre and points at it; the other takes the opposite side.
            PlaceTip(f, home_, a + along * gap, press);
            if (g) PlaceTip(g, home2_, a - along * gap, press);
            return;
        }
        case Kind::Dial: {
            if (time >= endHold) return resting();
            float r = radius;
            // Without a radius the circle is fitted to from: a 200 by 300 rectangle gives 0.35 *
            // 200 = 70, and no rectangle gives 80.
            if (r <= 0) {
                auto* rt = from ? from->GetComponent<fw::RectTransform>() : nullptr;
                r = rt ? 0.35f * std::min(rt->Size().x, rt->Size().y) : 80;
            }
            const float p = Smooth((time - kPress) / std::max(move, 1e-3f));
            // Angles count from the right, counter-clockwise. A startAngle of 90 with degrees 180
            // takes the tip from the top past the left side to the bottom.
            const float angle = (startAngle + degrees * p) * kPi / 180;
            const fw::Vec2 tip = a + fw::Vec2{std::cos(angle), std::sin(angle)} * r;
            PlaceTip(f, home_, tip, PressBetween(time, 0.05f, endMove + 0.1f));
            return;
        }
    }
}

}  // namespace game
