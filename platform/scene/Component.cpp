/*
 * Forwards a component's requests to the engine its node belongs to. With no engine, SetEnabled
 * still stores the flag, StartRoutine returns 0 and the other requests do nothing.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"

namespace fw {

Engine* Component::engine() const { return node_ ? node_->engine() : nullptr; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (Engine* e = engine()) e->ComponentEnabledChanged(this);
}

// Reads steps_, which is filled at registration; a class that overrides only contacts or
// OnChildrenChanged asks for no frame.
FrameNeed Component::WantsFrame() const {
    return (steps_ & (kStepFixedUpdate | kStepUpdate | kStepLateUpdate)) ? FrameNeed::Next() : FrameNeed::None();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy() && !destroyed_;
}

RoutineId Component::StartRoutine(Routine r) {
    Engine* e = engine();
    return e ? e->StartRoutine(this, std::move(r)) : 0;
}

void Component::StopRoutine(RoutineId id) {
    if (Engine* e = engine()) e->StopRoutine(id);
}

void Component::StopAllRoutines() {
    if (Engine* e = engine()) e->StopRoutinesOf(this);
}

// Parameters are taken by value because the coroutine frame outlives the Delay call; a reference
// would dangle after the first wait.
static Routine DelayRoutine(float seconds, std::function<void()> fn) {
    co_await WaitSeconds(seconds);
    if (fn) fn();
}

RoutineId Component::Delay(float seconds, std::function<void()> fn) {
    return StartRoutine(DelayRoutine(seconds, std::move(fn)));
}

void Component::Destroy() {
    if (Engine* e = engine()) e->DestroyComponent(this);
}

FieldInfo* FieldCollector::Find(const std::string& name) {
    for (auto& f : fields)
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace fw
