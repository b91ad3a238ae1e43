/*
 * Holds a shared handle to each running tween in one list and moves them on by the frame's game
 * time. Update takes a fixed count of the list, renders each tween that may run, and erases the
 * ended ones last. Between updates, killed, complete and nested tweens may still sit in the list,
 * so the loops test those three flags before they act or count. Callbacks can add tweens in
 * mid-loop, which is why the loops that run them go by index.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/tween/Tween.h"

namespace fw {

TweenManager::TweenManager() { tweens_.reserve(256); }

// Handles kept elsewhere can outlive the manager; marking the whole tree killed makes them read
// inactive.
TweenManager::~TweenManager() {
    for (auto& t : tweens_) t->KillTree();
}

TweenManager* TweenManager::Current() {
    Engine* e = Engine::TryGet();
    return e ? e->System<TweenManager>() : nullptr;
}

void TweenManager::Add(std::shared_ptr<Tween> t) {
    if (t) tweens_.push_back(std::move(t));
}

namespace {
// Whether a tween target lies in what the engine holds still (the capture copy of a level):
// tweens bound to it wait.
bool HeldTarget(const Engine* engine, const Object* o) { return o && engine->IsHeldStill(o->SceneNode()); }
}  // namespace

FrameNeed TweenManager::WantsFrame() const {
    const Engine* engine = Engine::TryGet();
    auto held = [engine](const Object* o) { return HeldTarget(engine, o); };
    // Without an engine this is false, which also keeps held, which dereferences engine, from
    // being called.
    const bool anyHeld = engine && engine->HasStillSubtrees();
    FrameNeed need;
    for (const auto& t : tweens_) {
        if (t->killed_ || t->complete_ || t->nested_ || t->paused_) continue;
        if (anyHeld && t->BoundWhere(held)) continue;
        // A waiting tween needs no frame until its delay is over: with a delay of 2 s and 0.5 s
        // passed it asks for one in 1.5 s. A finite tween already playing settles the answer at
        // once.
        if (!t->started_ && t->time_ < t->delay_) need.Add(FrameNeed::In(t->delay_ - t->time_));
        else if (t->EffectiveLoops() < 0) need.Add(FrameNeed::Idle());
        else return FrameNeed::Next();
    }
    return need;
}

void TweenManager::Update(float dt) {
    const Engine* engine = Engine::TryGet();
    auto held = [engine](const Object* o) { return HeldTarget(engine, o); };
    const bool anyHeld = engine && engine->HasStillSubtrees();
    updating_ = true;
    // Snapshot: tweens added by callbacks sit past n and start next frame.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();  // stays alive: nothing leaves the list before the end
        if (t->killed_ || t->complete_ || t->nested_ || t->paused_) continue;
        if (anyHeld && t->BoundWhere(held)) continue;
        // A tween made in frame 10 before this update gets a step of 0 now and dt in frame 11. One
        // made by a callback during this loop is first met in frame 11 and gets dt there, so both
        // end together.
        double step = (t->fresh_ && t->createdFrame_ == Time::frameCount) ? 0.0 : dt;
        t->fresh_ = false;
        t->Render(t->time_ + step, false);
    }
    updating_ = false;
    // Paused and held tweens stay; nested ones go because their sequence plays them.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<Tween>& t) {
                                     return t->killed_ || t->complete_ || t->nested_;
                                 }),
                  tweens_.end());
}

// A sequence holding three matches is killed whole and counts as 1, since its nested tweens are
// skipped.
template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    int count = 0;
    // By index: completing runs callbacks, which may add tweens.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The copied handle stays valid if a callback's new tween makes the vector move its
        // storage.
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->killed_ || t->complete_ || t->nested_ || !pred(*t)) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return KillWhere([&](const Tween& t) { return t.HasId(id); }, complete);
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([&](const Tween& t) { return t.Animates(target); }, complete);
}

int TweenManager::Complete(const std::string& id) {
    int count = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        // Flags are read on arrival, so a match that an earlier callback killed is not counted.
        if (t->killed_ || t->complete_ || t->nested_ || !t->HasId(id)) continue;
        t->Complete();
        ++count;
    }
    return count;
}

int TweenManager::Complete(const Object* target) {
    if (!target) return 0;
    int count = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->killed_ || t->complete_ || t->nested_ || !t->Animates(target)) continue;
        t->Complete();
        ++count;
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

// Paused, delayed and held tweens count too.
bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    for (const auto& t : tweens_)
        if (!t->killed_ && !t->complete_ && !t->nested_ && t->Animates(target)) return true;
    return false;
}

// Can be less than the list's size, as ended tweens remain until the next Update.
size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (const auto& t : tweens_)
        if (!t->killed_ && !t->complete_ && !t->nested_) ++count;
    return count;
}

}  // namespace fw
