/*
 * Runs the clock, loops and callbacks of a tween, and builds the ready-made tweens of Tw. A Tw
 * function wraps a get and a set function in a tween, binds it to a target and hands it to the
 * running TweenManager through Start. Render then moves the tween to a time: Locate turns the time
 * into a loop and a position, Begin takes the start value once the delay is over, Apply writes the
 * value, and the callbacks follow. Pause, Play, Kill and Complete on a nested tween act on its
 * outermost parent.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"

namespace fw {

namespace {

// Times within this many seconds count as reached (frame deltas add up with rounding).
constexpr double kTimeEpsilon = 1e-5;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Loops crossed in one update beyond this are skipped (a tiny forever loop and a long frame).
constexpr int kMaxLoopsPerUpdate = 1000;

}  // namespace

// --- Tween ---------------------------------------------------------------------------

Tween::Tween(float seconds, Ease ease)
    : duration_(seconds > 0.f ? seconds : 0.0), ease_(ease), createdFrame_(Time::frameCount) {}

// This and the setters below return Self(), so calls can be chained.
TweenHandle Tween::SetEase(Ease ease) {
    ease_ = ease;
    return Self();
}

TweenHandle Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.f ? seconds : 0.f;
    return Self();
}

// A negative count means forever and is stored as -1; zero becomes one loop.
TweenHandle Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
    return Self();
}

// Just stored here; ValueTween reads this flag and that of From() in Begin, so a change after the
// start has no effect on its values.
TweenHandle Tween::SetRelative(bool relative) {
    relative_ = relative;
    return Self();
}

TweenHandle Tween::From() {
    from_ = true;
    return Self();
}

TweenHandle Tween::SetId(std::string id) {
    id_ = std::move(id);
    return Self();
}

TweenHandle Tween::SetTarget(TweenTarget target) {
    target_ = std::move(target);
    return Self();
}

TweenHandle Tween::OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return Self();
}

TweenHandle Tween::OnStepComplete(std::function<void()> fn) {
    onStepComplete_ = std::move(fn);
    return Self();
}

TweenHandle Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return Self();
}

// The flag is set on the root, so pausing a nested tween pauses the whole sequence around it.
TweenHandle Tween::Pause() {
    Root()->paused_ = true;
    return Self();
}

TweenHandle Tween::Play() {
    Root()->paused_ = false;
    return Self();
}

// With complete set, the tween is first brought to its end. If that happens inside one of its own
// callbacks, Complete merely leaves a request, and killing now would cancel it.
void Tween::Kill(bool complete) {
    Tween* root = Root();
    if (root != this) {
        root->Kill(complete);
        return;
    }
    if (killed_) return;
    if (complete) {
        Complete();
        // Finished (or finishing once its callbacks return): it ends by itself.
        if (complete_ || completeRequested_) return;
    }
    KillTree();
}

// Cuts a forever loop to a finite count, then renders the end. With duration 2, no delay and time
// 5, two loops are done, so the count becomes 3 and the tween ends at 6.
void Tween::Complete() {
    Tween* root = Root();
    if (root != this) {
        root->Complete();
        return;
    }
    if (killed_ || complete_ || completeRequested_) return;
    // A forever loop ends with the loop it is in, or with the one that just ended when asked
    // from OnStepComplete.
    if (EffectiveLoops() < 0) loops_ = inStepComplete_ ? shownDone_ : Locate(time_).done + 1;
    if (rendering_) {
        completeRequested_ = true;  // once the callbacks under way return
        return;
    }
    // The time must not go back, or Render would not see forward play and would skip the
    // completion callbacks. After a Complete() in OnStepComplete, time_ may already be 6.3 when
    // the shortened length is 6.
    Render(std::max(FullLength(), time_), false);
}

// A nested tween that has reached its own end still counts as active while its root plays on,
// since just the root's complete_ is looked at.
bool Tween::IsActive() const {
    const Tween* root = Root();
    return !killed_ && !root->killed_ && !root->complete_;
}

bool Tween::IsPlaying() const { return IsActive() && !Root()->paused_; }

bool Tween::IsComplete() const { return complete_; }

// The delay is not part of the result; a forever loop gives infinity.
float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(duration_);
    int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(duration_ * loops);
}

float Tween::Elapsed(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(Locate(time_).pos);
    // Time spent in the delay counts as zero, and time beyond the last loop is cut off.
    double played = std::clamp(time_ - delay_, 0.0, FullLength() - delay_);
    return static_cast<float>(played);
}

int Tween::CompletedLoops() const { return shownDone_; }

// A null target matches nothing, and neither does a tween that was given no target.
bool Tween::Animates(const Object* target) const {
    return target && target_.bound && target_.ref.GetObject() == target;
}

bool Tween::BoundWhere(const std::function<bool(const Object*)>& held) const {
    return target_.bound && held(target_.ref.GetObject());
}

// Tweens without an id do not match an empty one, so an empty id selects nothing.
bool Tween::HasId(const std::string& id) const { return !id.empty() && id_ == id; }

void Tween::KillTree() { killed_ = true; }

// Climbs the weak parent links to the outermost tween. A tween that is not nested, or whose parent
// is gone, is its own root.
Tween* Tween::Root() const {
    const Tween* t = this;
    while (t->nested_) {
        auto p = t->parent_.lock();
        if (!p) break;
        t = p.get();  // the parent is owned by its own parent or the manager
    }
    return const_cast<Tween*>(t);
}

// A forever loop of zero length would have no end to reach, so it counts as a single loop.
int Tween::EffectiveLoops() const { return (loops_ < 0 && duration_ <= 0) ? 1 : loops_; }

// The delay is counted once, before the first loop: delay 0.5, duration 2 and three loops give
// 6.5.
double Tween::FullLength() const {
    int loops = EffectiveLoops();
    if (loops < 0) return kInfinity;
    return delay_ + duration_ * loops;
}

// A zero duration counts as fully played. On odd Yoyo loops the fraction is mirrored before
// easing, so the way back retraces the curve: 0.5 s into a 2 s loop gives 0.25, mirrored to 0.75.
// Linear skips Evaluate and stays in double.
double Tween::Fraction(int loop, double pos) const {
    double p = duration_ > 0 ? pos / duration_ : 1.0;
    if (loopType_ == LoopType::Yoyo && (loop & 1)) p = 1.0 - p;
    if (ease_ == Ease::Linear) return std::clamp(p, 0.0, 1.0);
    return Evaluate(ease_, static_cast<float>(p));
}

// Turns a time into finished loops, current loop and position in it. At the end it reports the
// last loop at its full position, not the start of a loop that does not exist.
Tween::Where Tween::Locate(double time) const {
    Where w;
    double t = time - delay_;
    if (t + kTimeEpsilon < 0) return w;  // still waiting
    t = std::max(t, 0.0);
    int loops = EffectiveLoops();
    if (duration_ <= 0) {
        w.done = loops;
        w.loop = loops - 1;
        w.finished = true;
        return w;
    }
    // The epsilon lets a time just short of a boundary count as reached: 0.999995 with duration 1
    // gives n = 1.
    double n = std::floor((t + kTimeEpsilon) / duration_);
    if (loops >= 0 && n >= loops) {
        w.done = loops;
        w.loop = loops - 1;
        w.pos = duration_;
        w.finished = true;
        return w;
    }
    // Keeps the count within the range of int before the cast below.
    n = std::min(n, 1e9);
    w.done = static_cast<int>(n);
    w.loop = w.done;
    // After that rounding up, t - n * duration_ can be slightly negative, here -0.000005, so it is
    // clamped to 0.
    w.pos = std::clamp(t - n * duration_, 0.0, duration_);
    return w;
}

// Returns false once the tween has been killed, so callers stop without touching the value again.
bool Tween::Call(std::function<void()>& slot) {
    if (slot) {
        // Run a moved-out copy: the callback may set a new one (or clear it) meanwhile.
        std::function<void()> fn = std::move(slot);
        slot = nullptr;
        fn();
        // The old function goes back unless the callback has put a new one in its place.
        if (!slot) slot = std::move(fn);
    }
    return !killed_;
}

// A callback may lead back in here. Just the outermost call clears rendering_ and serves a
// Complete() asked for meanwhile. Both flags must be reset before that call, as Complete would
// otherwise defer again or return at once.
void Tween::Render(double time, bool silent) {
    if (killed_) return;
    bool outer = !rendering_;
    rendering_ = true;
    RenderSteps(time, silent);
    if (!outer) return;
    rendering_ = false;
    if (completeRequested_) {
        completeRequested_ = false;
        Complete();
    }
}

void Tween::RenderSteps(double time, bool silent) {
    // The get and set functions of the node tweens hold raw Node pointers, so this test has to
    // come before Begin and Apply.
    if (target_.Gone()) {
        Root()->KillTree();  // ends silently, with the sequence holding it
        return;
    }
    double prev = time_;
    time_ = time;
    // Begin waits until the delay has passed, so the start value is the one the target has then,
    // not the one it had when the tween was created.
    if (!started_) {
        if (time + kTimeEpsilon < delay_) return;
        started_ = true;
        Begin();
        if (killed_) return;
    }
    shown_ = true;
    silent_ = silent;
    // Going back in time or rendering silently jumps straight to the position, without walking
    // through the loops crossed.
    bool forward = time >= prev && !silent;
    Where w = Locate(time);
    // Walks the loops crossed since the last render. With duration 1, from 0.9 to 2.3, the ends of
    // loops 0 and 1 and the starts of loops 1 and 2 are applied and OnStepComplete runs twice; the
    // Apply below the loop then shows loop 2 at 0.3.
    if (forward && w.done > shownDone_) {
        // After a jump across 5000 loops k starts at 4000, so the earlier ones get neither Apply
        // nor callback.
        int k = std::max(shownDone_, w.done - kMaxLoopsPerUpdate);
        for (; k < w.done; ++k) {
            Apply(k, duration_);  // the end of loop k
            if (killed_) return;
            if (w.finished && k + 1 == w.done) break;  // the last: its callbacks come below
            // Counted before the callback, because CompletedLoops() and a Complete() called from
            // it read this number.
            shownDone_ = k + 1;
            inStepComplete_ = true;
            bool alive = Call(onStepComplete_);
            inStepComplete_ = false;
            // After a Complete() request the rest is left to the outermost Render, which brings
            // the tween to its end.
            if (!alive || completeRequested_) return;
            Apply(k + 1, 0);  // the start of the next loop (sequences rewind here)
            if (killed_) return;
        }
    }
    Apply(w.loop, w.pos);
    if (killed_) return;
    bool justFinished = w.finished && !shownFinished_;
    // In that case the count already equals the shortened loop count, and OnStepComplete must not
    // run a second time for the same loop.
    bool lastStepCalled = shownDone_ >= w.done;  // by a Complete() asked in OnStepComplete
    // The state is stored before the callbacks so that they see the tween as it now is.
    // shownFinished_ follows each render, so a tween moved back before its end can report
    // completion again.
    shownDone_ = w.done;
    shownFinished_ = w.finished;
    complete_ = w.finished;
    if (silent) return;
    // The order is update, step, complete; a callback that kills the tween stops those after it.
    if (!Call(onUpdate_)) return;
    if (forward && justFinished) {
        if (!lastStepCalled && !Call(onStepComplete_)) return;
        Call(onComplete_);
    }
}

// --- tween kinds -----------------------------------------------------------------------

namespace {

Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
Vec3 Mul(Vec3 a, float s) { return a * s; }
float Add(float a, float b) { return a + b; }
float Sub(float a, float b) { return a - b; }
float Mul(float a, float s) { return a * s; }
// Works on the four channels, alpha included, without clamping: differences may be negative, and
// an overshooting ease may lead outside the range of the two colours.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// A value read and written through get/set, from its start value to its end value.
template <class V>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<V()> get, std::function<void(V)> set, V to, float seconds)
        : Tween(seconds), get_(std::move(get)), set_(std::move(set)), to_(to) {}

protected:
    // With a current value of 10 and to = 3: plain plays 10 to 3, relative 10 to 13, From 3 to 10,
    // and both together 13 to 10. Without a get function the target value stands in for the
    // current one.
    void Begin() override {
        V current = get_ ? get_() : to_;
        V target = relative_ ? Add(current, to_) : to_;
        start_ = from_ ? target : current;
        end_ = from_ ? current : target;
    }
    void Apply(int loop, double pos) override {
        float f = static_cast<float>(Fraction(loop, pos));
        V a = start_, b = end_;
        // Each further loop starts where the last one ended: for 0 to 5, loop 2 is shifted by 10
        // and runs from 10 to 15.
        if (loopType_ == LoopType::Incremental && loop > 0) {
            V step = Mul(Sub(end_, start_), static_cast<float>(loop));
            a = Add(a, step);
            b = Add(b, step);
        }
        // The two ends are taken directly, so no rounding keeps the value from landing exactly on
        // them. Fractions outside 0..1, as from Back, go beyond the ends.
        V v = f == 1.f ? b : (f == 0.f ? a : Add(a, Mul(Sub(b, a), f)));
        if (set_) set_(v);
    }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V to_, start_{}, end_{};
};

// Offsets from the start value at evenly spaced points in time, first and last zero.
class PathTween final : public Tween {
public:
    PathTween(std::function<Vec3()> get, std::function<void(Vec3)> set, float seconds,
              std::vector<Vec3> points)
        : Tween(seconds, Ease::Linear),
          get_(std::move(get)),
          set_(std::move(set)),
          points_(std::move(points)) {}

protected:
    // The offsets are added to this value, so a path whose last point is zero leaves the target
    // where it was.
    void Begin() override { origin_ = get_ ? get_() : Vec3{}; }
    void Apply(int loop, double pos) override {
        // An overshooting ease would otherwise point outside the list. With five points and f =
        // 0.6, x is 2.4: four tenths of the way from point 2 to point 3.
        double f = std::clamp(Fraction(loop, pos), 0.0, 1.0);
        double x = f * static_cast<double>(points_.size() - 1);
        // At f = 1 x is the last index, which has no successor, so the last segment is used. The
        // subtraction is unsigned and relies on there being two points or more.
        size_t i = std::min(static_cast<size_t>(x), points_.size() - 2);
        Vec3 offset = Lerp(points_[i], points_[i + 1], static_cast<float>(x - i));
        if (f >= 1.0) offset = points_.back();
        if (set_) set_(origin_ + offset);
    }

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    std::vector<Vec3> points_;  // at least two
    Vec3 origin_;
};

// Time only: delayed calls.
class IntervalTween final : public Tween {
public:
    explicit IntervalTween(float seconds) : Tween(seconds, Ease::Linear) {}

protected:
    // Nothing to write; the delay, loops and callbacks of the base class do the work.
    void Apply(int, double) override {}
};

// vibrato is moves per second: 10 over 0.5 s gives 5. Two is the least that leaves a point between
// the zero ends.
int MoveCount(float seconds, int vibrato) {
    return std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * seconds)));
}

// Builds moves + 1 offsets that start and end at zero. The direction starts at random, then turns
// by half a circle give or take randomness degrees, so the target swings across its origin;
// randomness 0 keeps it on one line.
std::vector<Vec3> ShakePoints(float seconds, Vec3 strength, int vibrato, float randomness,
                              bool fadeOut) {
    int moves = MoveCount(seconds, vibrato);
    randomness = std::clamp(randomness, 0.f, 180.f);
    std::vector<Vec3> points;
    points.reserve(moves + 1);
    points.push_back({});
    float angle = Random::Range(0.f, 360.f);
    for (int i = 1; i < moves; ++i) {
        // With fadeOut and 5 moves the reach goes 1, 0.8, 0.6, 0.4.
        float reach = fadeOut ? 1.f - static_cast<float>(i - 1) / moves : 1.f;
        if (i > 1) angle += 180.f + Random::Range(-randomness, randomness);
        float a = angle * kDeg2Rad;
        Vec3 p{strength.x * std::cos(a) * reach, strength.y * std::sin(a) * reach, 0.f};
        // z has no part in the angle, so it changes sides at each point; randomness 90 scales it
        // by a factor between 0.5 and 1.
        if (strength.z != 0.f) {
            float side = (i & 1) ? 1.f : -1.f;
            p.z = strength.z * reach * side * Random::Range(1.f - randomness / 180.f, 1.f);
        }
        points.push_back(p);
    }
    points.push_back({});
    return points;
}

// Odd points go along the punch, even ones against it, scaled by elasticity. Five moves at
// elasticity 0.5 give 1, -0.4, 0.6, -0.2 times the punch; at 0 the even points rest at the origin.
std::vector<Vec3> PunchPoints(float seconds, Vec3 punch, int vibrato, float elasticity) {
    int moves = MoveCount(seconds, vibrato);
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    std::vector<Vec3> points;
    points.reserve(moves + 1);
    points.push_back({});
    for (int i = 1; i < moves; ++i) {
        float reach = 1.f - static_cast<float>(i - 1) / moves;
        float side = (i & 1) ? 1.f : -elasticity;
        points.push_back(punch * (reach * side));
    }
    points.push_back({});
    return points;
}

// Hands a new tween to the running manager; without one it is returned already killed.
template <class T>
std::shared_ptr<T> Start(std::shared_ptr<T> t) {
    if (TweenManager* m = TweenManager::Current()) {
        m->Add(t);
    } else {
        Log::Warning("Tween not started: no TweenManager is running");
        // The caller still gets a non-null handle, so chained setters work and IsActive() reports
        // false.
        t->Kill();
    }
    return t;
}

// Gives callers that pass a null node a killed tween that is not handed to the manager, so
// chaining still works and nothing plays.
TweenHandle Missing(const char* what) {
    Log::Warning(std::string("Tw::") + what + ": no node given");
    auto t = std::make_shared<IntervalTween>(0.f);
    t->Kill();
    return t;
}

// The target is bound before Start, so the manager receives a tween that already knows what it
// depends on.
template <class V>
TweenHandle MakeValue(std::function<V()> get, std::function<void(V)> set, V to, float seconds,
                      TweenTarget lifetime) {
    auto t = std::make_shared<ValueTween<V>>(std::move(get), std::move(set), to, seconds);
    t->SetTarget(std::move(lifetime));
    return Start(TweenHandle(t));
}

TweenHandle MakePath(std::function<Vec3()> get, std::function<void(Vec3)> set, float seconds,
                     std::vector<Vec3> points, TweenTarget lifetime) {
    auto t = std::make_shared<PathTween>(std::move(get), std::move(set), seconds,
                                         std::move(points));
    t->SetTarget(std::move(lifetime));
    return Start(TweenHandle(t));
}

// These helpers capture the bare pointer. A tween built with them needs the node as its lifetime
// too, so that RenderSteps stops before using a node that is gone.
std::function<Vec3()> LocalPositionOf(Node* n) {
    return [n] { return n->localPosition; };
}
std::function<void(Vec3)> SetLocalPositionOf(Node* n) {
    return [n](Vec3 v) { n->localPosition = v; };
}
std::function<Vec3()> LocalEulerOf(Node* n) {
    return [n] { return n->localEuler; };
}
std::function<void(Vec3)> SetLocalEulerOf(Node* n) {
    return [n](Vec3 v) { n->localEuler = v; };
}
std::function<Vec3()> LocalScaleOf(Node* n) {
    return [n] { return n->localScale; };
}
std::function<void(Vec3)> SetLocalScaleOf(Node* n) {
    return [n](Vec3 v) { n->localScale = v; };
}

}  // namespace

// --- builder -----------------------------------------------------------------------------

namespace {

// Returns a reference, so the same helper serves reading and writing; an axis other than 0 means
// y.
float& AxisOf(Vec3& v, int axis) { return axis == 0 ? v.x : v.y; }

// Tweens one axis (0 x, 1 y) of the node's world position, or of its local position.
TweenHandle MoveAxis(Node* n, int axis, bool local, float target, float seconds,
                     const char* name) {
    if (!n) return Missing(name);
    if (local)
        return MakeValue<float>([n, axis] { return AxisOf(n->localPosition, axis); },
                                [n, axis](float v) { AxisOf(n->localPosition, axis) = v; },
                                target, seconds, n);
    return MakeValue<float>([n, axis] {
                                Vec3 p = n->Position();
                                return AxisOf(p, axis);
                            },
                            [n, axis](float v) {
                                // The position is read afresh at each write and one axis replaced,
                                // so a MoveX and a MoveY can run on the same node together.
                                Vec3 p = n->Position();
                                AxisOf(p, axis) = v;
                                n->SetPosition(p);
                            },
                            target, seconds, n);
}

}  // namespace

namespace Tw {

TweenHandle Move(Node* n, Vec3 worldTarget, float seconds) {
    if (!n) return Missing("Move");
    return MakeValue<Vec3>([n] { return n->Position(); }, [n](Vec3 v) { n->SetPosition(v); },
                           worldTarget, seconds, n);
}

TweenHandle LocalMove(Node* n, Vec3 localTarget, float seconds) {
    if (!n) return Missing("LocalMove");
    return MakeValue<Vec3>(LocalPositionOf(n), SetLocalPositionOf(n), localTarget, seconds, n);
}

TweenHandle MoveX(Node* n, float x, float seconds) { return MoveAxis(n, 0, false, x, seconds, "MoveX"); }
TweenHandle MoveY(Node* n, float y, float seconds) { return MoveAxis(n, 1, false, y, seconds, "MoveY"); }
TweenHandle LocalMoveX(Node* n, float x, float seconds) {
    return MoveAxis(n, 0, true, x, seconds, "LocalMoveX");
}
TweenHandle LocalMoveY(Node* n, float y, float seconds) {
    return MoveAxis(n, 1, true, y, seconds, "LocalMoveY");
}

TweenHandle Scale(Node* n, Vec3 scale, float seconds) {
    if (!n) return Missing("Scale");
    return MakeValue<Vec3>(LocalScaleOf(n), SetLocalScaleOf(n), scale, seconds, n);
}

TweenHandle Scale(Node* n, float scale, float seconds) {
    return Scale(n, Vec3{scale, scale, scale}, seconds);
}

// Blends the three angles as plain numbers without looking for the shorter way: from 350 to 10 the
// node turns back through 340 degrees.
TweenHandle Rotate(Node* n, Vec3 euler, float seconds) {
    if (!n) return Missing("Rotate");
    return MakeValue<Vec3>(LocalEulerOf(n), SetLocalEulerOf(n), euler, seconds, n);
}

TweenHandle LocalRotateZ(Node* n, float degrees, float seconds) {
    if (!n) return Missing("LocalRotateZ");
    return MakeValue<float>([n] { return n->localEuler.z; },
                            [n](float v) { n->localEuler.z = v; }, degrees, seconds, n);
}

TweenHandle ShakePosition(Node* n, float seconds, Vec3 strength, int vibrato, float randomness,
                          bool fadeOut) {
    if (!n) return Missing("ShakePosition");
    return Shake(LocalPositionOf(n), SetLocalPositionOf(n), seconds, strength, vibrato,
                 randomness, fadeOut, n);
}

TweenHandle ShakePosition(Node* n, float seconds, float strength, int vibrato, float randomness,
                          bool fadeOut) {
    // A single strength shakes in x and y and leaves z alone.
    return ShakePosition(n, seconds, Vec3{strength, strength, 0.f}, vibrato, randomness, fadeOut);
}

TweenHandle ShakeRotation(Node* n, float seconds, Vec3 strength, int vibrato, float randomness,
                          bool fadeOut) {
    if (!n) return Missing("ShakeRotation");
    return Shake(LocalEulerOf(n), SetLocalEulerOf(n), seconds, strength, vibrato, randomness,
                 fadeOut, n);
}

TweenHandle ShakeRotation(Node* n, float seconds, float strength, int vibrato, float randomness,
                          bool fadeOut) {
    // A single strength turns about z, where the offset changes sides at each point.
    return ShakeRotation(n, seconds, Vec3{0.f, 0.f, strength}, vibrato, randomness, fadeOut);
}

TweenHandle ShakeScale(Node* n, float seconds, Vec3 strength, int vibrato, float randomness,
                       bool fadeOut) {
    if (!n) return Missing("ShakeScale");
    return Shake(LocalScaleOf(n), SetLocalScaleOf(n), seconds, strength, vibrato, randomness,
                 fadeOut, n);
}

TweenHandle ShakeScale(Node* n, float seconds, float strength, int vibrato, float randomness,
                       bool fadeOut) {
    return ShakeScale(n, seconds, Vec3{strength, strength, 0.f}, vibrato, randomness, fadeOut);
}

TweenHandle PunchPosition(Node* n, Vec3 punch, float seconds, int vibrato, float elasticity) {
    if (!n) return Missing("PunchPosition");
    return Punch(LocalPositionOf(n), SetLocalPositionOf(n), punch, seconds, vibrato, elasticity,
                 n);
}

TweenHandle PunchRotation(Node* n, Vec3 punch, float seconds, int vibrato, float elasticity) {
    if (!n) return Missing("PunchRotation");
    return Punch(LocalEulerOf(n), SetLocalEulerOf(n), punch, seconds, vibrato, elasticity, n);
}

TweenHandle PunchScale(Node* n, Vec3 punch, float seconds, int vibrato, float elasticity) {
    if (!n) return Missing("PunchScale");
    return Punch(LocalScaleOf(n), SetLocalScaleOf(n), punch, seconds, vibrato, elasticity, n);
}

// The random points are drawn here, once, so further loops of the same tween repeat the same
// shake.
TweenHandle Shake(std::function<Vec3()> get, std::function<void(Vec3)> set, float seconds,
                  Vec3 strength, int vibrato, float randomness, bool fadeOut,
                  TweenTarget lifetime) {
    return MakePath(std::move(get), std::move(set), seconds,
                    ShakePoints(seconds, strength, vibrato, randomness, fadeOut),
                    std::move(lifetime));
}

TweenHandle Punch(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                  float seconds, int vibrato, float elasticity, TweenTarget lifetime) {
    return MakePath(std::move(get), std::move(set), seconds,
                    PunchPoints(seconds, punch, vibrato, elasticity), std::move(lifetime));
}

TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to,
               float seconds, TweenTarget lifetime) {
    return MakeValue<float>(std::move(get), std::move(set), to, seconds, std::move(lifetime));
}

TweenHandle To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
               float seconds, TweenTarget lifetime) {
    return MakeValue<Vec3>(std::move(get), std::move(set), to, seconds, std::move(lifetime));
}

TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color to,
               float seconds, TweenTarget lifetime) {
    return MakeValue<Color>(std::move(get), std::move(set), to, seconds, std::move(lifetime));
}

// The start is the given constant, so SetRelative adds to it. onUpdate serves as the set function,
// not as the OnUpdate callback, so it also runs in silent renders.
TweenHandle Value(float from, float to, float seconds, std::function<void(float)> onUpdate,
                  TweenTarget lifetime) {
    return MakeValue<float>([from] { return from; }, std::move(onUpdate), to, seconds,
                            std::move(lifetime));
}

// fn is the completion callback of an empty tween, so it does not run if the tween is killed
// without completing or its target goes first.
TweenHandle DelayedCall(float seconds, std::function<void()> fn, TweenTarget lifetime) {
    auto t = std::make_shared<IntervalTween>(seconds);
    t->SetTarget(std::move(lifetime));
    t->OnComplete(std::move(fn));
    return Start(TweenHandle(t));
}

SequenceHandle Sequence() { return Start(std::make_shared<TweenSequence>()); }

// This and the calls below go through the running manager; without one there are no tweens to act
// on, so the count is 0 and IsTweening is false.
int Kill(const std::string& id, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Kill(id, complete) : 0;
}

int KillTweensOf(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillTweensOf(target, complete) : 0;
}

int Complete(const std::string& id) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Complete(id) : 0;
}

int Complete(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Complete(target) : 0;
}

int KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}

bool IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(target);
}

}  // namespace Tw
}  // namespace fw
