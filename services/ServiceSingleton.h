// Shared idioms of the service components (ad service, bridge, remote services,
// cross-promotion): the static instance property that finds the single component in the
// scene when it was not set yet, and keeping a component's node across scene changes.
#pragma once
#include "platform/scene/Engine.h"

namespace game {

// The single live, not destroyed component of class T in the running engine, or null.
template <class T>
T* FindSingleInScene() {
    fw::Engine* e = fw::Engine::TryGet();
    if (!e) return nullptr;
    for (fw::Component* c : e->AllComponents())
        if (auto* t = dynamic_cast<T*>(c); t && !t->IsDestroyed()) return t;
    return nullptr;
}

// Number of live, not destroyed components of class T in the running engine.
template <class T>
int CountInScene() {
    fw::Engine* e = fw::Engine::TryGet();
    if (!e) return 0;
    int n = 0;
    for (fw::Component* c : e->AllComponents())
        if (dynamic_cast<T*>(c) && !c->IsDestroyed()) ++n;
    return n;
}

// The static "instance" property of a singleton class T with a static Ref<T> mInstance:
// reads like a pointer (Bridge::instance->ShowReward(...), if (Bridge::instance) ...) and,
// when mInstance is unset, finds the single T in the scene and stores it.
template <class T>
struct InstanceProperty {
    T* get() const {
        if (T* t = T::mInstance.get(); t && !t->IsDestroyed()) return t;
        T* found = FindSingleInScene<T>();
        if (found) T::mInstance = found;
        return found;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
};

// Moves node to the top of the scene (keeping its world pose), so replacing the game
// scene's tree leaves it alone. Called from a first-enable step, never while the engine is
// walking the tree for creation steps.
void KeepAcrossScenes(fw::Node* node);

}  // namespace game
