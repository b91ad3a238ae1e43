// Component: behaviour attached to one node. The engine calls its steps in a fixed order:
// Awake when created (all creation steps of a scene or template run before any first-enable
// step), OnEnable/OnDisable when it starts or stops running, Start before its first frame,
// Update every frame, FixedUpdate every physics step (0.02 s), LateUpdate after Update,
// trigger/collision contacts after each physics step, OnDestroy when destroyed.
// Timed routines are owned by a component and dropped when its node is hidden or destroyed.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Reflect.h"
#include "platform/scene/Routine.h"

namespace fw {

class Node;
class Engine;

// What a 2D contact tells both components: the other node and its collider.
struct Contact2D {
    Node* other = nullptr;       // the other collider's node
    std::string otherName;       // its name
    std::string otherTag;        // its tag
    Component* otherCollider = nullptr;
};

// Faults a component finds in its own template values (reported by --check-assets).
struct ValidationReport {
    std::vector<std::string> problems;
    void Missing(const char* field) { problems.push_back(std::string("field ") + field + " is not set"); }
    void Problem(const std::string& text) { problems.push_back(text); }
};

class Component : public Object {
public:
    ~Component() override = default;

    // The class name used in templates (set by FW_CLASS).
    virtual const char* ClassName() const = 0;
    // Lists fields and handlers; overrides call their base class's Reflect first.
    virtual void Reflect(Reflector& r) {}
    // Checks values a handler or step needs (fields left unset...). Called by the checker.
    virtual void Validate(ValidationReport& report) const {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(const Contact2D& c) {}
    virtual void OnTriggerExit2D(const Contact2D& c) {}
    virtual void OnCollisionEnter2D(const Contact2D& c) {}
    virtual void OnCollisionExit2D(const Contact2D& c) {}

    Node* node() const { return node_; }
    Engine* engine() const;
    // A disabled component gets no Update/FixedUpdate; its routines go on.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on a node active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a timed routine owned by this component; it runs to its first wait at once.
    RoutineId StartRoutine(Routine r);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Runs fn once after seconds of game time, as a routine owned by this component.
    RoutineId Delay(float seconds, std::function<void()> fn);

    // Destroys this component at the end of the frame.
    void Destroy();

    // Sibling component on the same node.
    template <class T>
    T* GetComponent() const;

private:
    friend class Node;
    friend class Engine;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and OnDisable not yet
    long heldFrame_ = -1;        // the frame the engine last found it in a still subtree
};

}  // namespace fw

#include "platform/scene/Node.h"
template <class T>
T* fw::Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

// Inside a component class: declares its template class name.
#define FW_CLASS(Name)                                    \
public:                                                   \
    static constexpr const char* kClassName = #Name;      \
    const char* ClassName() const override { return kClassName; }
