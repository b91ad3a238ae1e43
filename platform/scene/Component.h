// Component: behaviour attached to one node. The engine calls its steps in a fixed order:
// Awake when created (all creation steps of a scene or template run before any first-enable
// step), OnEnable/OnDisable when it starts or stops running, Start before its first frame,
// Update every frame, FixedUpdate every physics step (0.02 s), LateUpdate after Update,
// trigger/collision contacts after each physics step, OnDestroy when destroyed.
// Timed routines are owned by a component and dropped when its node is hidden or destroyed.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene/FrameNeed.h"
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

// The per-frame steps a component class may override; the engine only walks, each frame,
// the running components whose class overrides the step.
enum StepBits : uint32_t {
    kStepFixedUpdate = 1,
    kStepUpdate = 2,
    kStepLateUpdate = 4,
    kStepContacts = 8,  // any of the four trigger/collision handlers
    kStepChildren = 16, // OnChildrenChanged
    kAllSteps = 31,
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
    // The steps this class overrides (StepBits). FW_CLASS works it out from the class; a
    // class without it, or a subclass that did not repeat it, gets every step.
    virtual uint32_t StepMask() const { return kAllSteps; }
    // Families the class belongs to (bits a facility defines, e.g. fw::UiFamily), for type
    // tests on per-frame paths without dynamic_cast: a base class ORs its bit into its base's.
    virtual uint32_t Families() const { return 0; }
    // Families(), as read when the component was attached to its node.
    uint32_t FamilyBits() const { return families_; }
    // When this running component will change the picture by itself (asked after a frame,
    // only of components that override a frame step). The default is a frame at the full
    // rate, always: override it in a class whose steps often have nothing to do (waiting for
    // input, a finished animation) so that an idle screen can sleep.
    virtual FrameNeed WantsFrame() const;
    // True when the class overrides that step (StepBits); true for every step until the
    // engine has registered the component.
    bool Overrides(uint32_t step) const { return !seq_ || (steps_ & step) != 0; }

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
    // A child of this node was added, removed, moved among its siblings, shown, hidden or
    // destroyed, or a child's rectangle changed size. Called at once, on every component of
    // the node (running or not); keep it to marking work for later.
    virtual void OnChildrenChanged() {}
    // A class that is at most once on a node and looked up often claims a slot on the node
    // (Node::kComponentSlots); -1 for the others.
    virtual int NodeSlot() const { return -1; }

    Node* node() const { return node_; }
    const Node* SceneNode() const override { return node_; }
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
    uint8_t steps_ = 0;          // StepMask(), read when the engine registers it
    uint32_t families_ = 0;      // Families(), read when attached
    uint8_t listed_ = 0;         // the per-step lists it is in (StepBits)
    uint64_t seq_ = 0;           // creation order in the engine; 0 until registered
    long heldFrame_ = -1;        // the frame the engine last found it in a still subtree
};

// StepBits of a class from the types of its step members: a member still declared by
// Component itself is not overridden.
template <class FixedFn, class UpdateFn, class LateFn, class TriggerInFn, class TriggerOutFn,
          class CollisionInFn, class CollisionOutFn, class ChildrenFn>
constexpr uint32_t StepBitsOf() {
    using Plain = void (Component::*)();
    using Touch = void (Component::*)(const Contact2D&);
    uint32_t m = 0;
    if (!std::is_same_v<FixedFn, Plain>) m |= kStepFixedUpdate;
    if (!std::is_same_v<UpdateFn, Plain>) m |= kStepUpdate;
    if (!std::is_same_v<LateFn, Plain>) m |= kStepLateUpdate;
    if (!std::is_same_v<TriggerInFn, Touch> || !std::is_same_v<TriggerOutFn, Touch> ||
        !std::is_same_v<CollisionInFn, Touch> || !std::is_same_v<CollisionOutFn, Touch>)
        m |= kStepContacts;
    if (!std::is_same_v<ChildrenFn, Plain>) m |= kStepChildren;
    return m;
}

}  // namespace fw

#include "platform/scene/Node.h"
template <class T>
T* fw::Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

// Inside a component class: declares its template class name.
// It also states the steps the class overrides (a subclass that does not repeat FW_CLASS
// is walked in every step).
#define FW_CLASS(Name)                                                                        \
public:                                                                                       \
    static constexpr const char* kClassName = #Name;                                          \
    const char* ClassName() const override { return kClassName; }                             \
    uint32_t StepMask() const override {                                                      \
        using Self = std::remove_cvref_t<decltype(*this)>;                                    \
        if (typeid(*this) != typeid(Self)) return ::fw::kAllSteps;                            \
        return ::fw::StepBitsOf<decltype(&Self::FixedUpdate), decltype(&Self::Update),          \
                                decltype(&Self::LateUpdate), decltype(&Self::OnTriggerEnter2D), \
                                decltype(&Self::OnTriggerExit2D),                               \
                                decltype(&Self::OnCollisionEnter2D),                            \
                                decltype(&Self::OnCollisionExit2D),                             \
                                decltype(&Self::OnChildrenChanged)>();                          \
    }
