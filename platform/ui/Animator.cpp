/*
 * Keeps one named state playing and turns its name and elapsed time into a pose. States start
 * through Play; the trigger and bool methods decide what to pass it and where to return, Advance
 * moves the time and makes that return, and CurrentMotion computes the pose. An empty state_ means
 * nothing plays.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

namespace fw {

FW_REGISTER(Animator);

void Animator::Reflect(Reflector& r) {
    r.field("defaultState", defaultState);
    r.field("speed", speed);
    r.field("defaultDuration", defaultDuration);
    r.field("stateNames", stateNames);
    r.field("stateDurations", stateDurations);
}

void Animator::Awake() {
    if (auto* img = GetComponent<Image>()) img->animator = this;
}

void Animator::Start() {
    if (auto* img = GetComponent<Image>()) img->animator = this;
    // A state already started by an earlier Play wins over defaultState.
    if (state_.empty() && !defaultState.empty()) Play(defaultState, true);
}

void Animator::Update() { Advance(Time::deltaTime); }

FrameNeed Animator::WantsFrame() const {
    if (state_.empty() || speed <= 0) return FrameNeed::None();
    if (loop_) return FrameNeed::Idle();
    // A finished one-shot with a return state still needs a frame, in which Advance switches back.
    return !IsFinished() || !returnState_.empty() ? FrameNeed::Next() : FrameNeed::None();
}

// The result is above 0 whatever the fields hold: entries of 0 or less, and names without a
// matching duration, fall through to the default. CurrentMotion's fmod relies on this.
float Animator::StateDuration(const std::string& state) const {
    for (size_t i = 0; i < stateNames.size() && i < stateDurations.size(); ++i)
        if (stateNames[i] == state && stateDurations[i] > 0) return stateDurations[i];
    return defaultDuration > 0 ? defaultDuration : 1.f;
}

void Animator::Play(const std::string& state, bool loop) {
    state_ = state;
    loop_ = loop;
    time_ = 0;
    duration_ = StateDuration(state);
    returnState_.clear();
}

void Animator::SetTrigger(const std::string& name) {
    // Read before Play, which clears returnState_. If "jump" interrupts a one-shot "wave" that
    // interrupted a looping "idle", back is still "idle".
    std::string back = loop_ ? state_ : returnState_;
    bool backLoop = loop_ ? true : returnLoop_;
    Play(name, false);
    returnState_ = back.empty() ? defaultState : back;
    returnLoop_ = backLoop;
}

void Animator::ResetTrigger(const std::string& name) {
    if (state_ == name && !loop_) {
        std::string back = returnState_;
        if (back.empty()) state_.clear();
        else Play(back, true);
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    if (value) {
        // Setting true again while the state already loops does not restart its cycle.
        if (state_ != name || !loop_) Play(name, true);
    } else if (state_ == name) {
        if (defaultState.empty()) state_.clear();
        else Play(defaultState, true);
    }
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::Advance(float dt) {
    if (state_.empty()) return;
    time_ += dt * speed;
    // Play resets time_ to 0, so time beyond the end is dropped: a 1 s state reaching 1.1 returns
    // to a state starting at 0, not 0.1.
    if (!loop_ && time_ >= duration_ && !returnState_.empty()) {
        std::string back = returnState_;
        Play(back, returnLoop_);
    }
}

float Animator::NormalizedTime() const {
    if (state_.empty() || duration_ <= 0) return 0;
    // At 2.5 s into a 1 s state, a one-shot gives 1 and a loop gives 0.5.
    if (!loop_) return std::min(1.f, time_ / duration_);
    return std::fmod(time_, duration_) / duration_;
}

PictureMotion Animator::CurrentMotion() const {
    if (state_.empty()) return {};
    float t = loop_ ? std::fmod(time_, duration_) : std::min(time_, duration_);
    return MotionFor(state_, t, duration_);
}

}  // namespace fw
