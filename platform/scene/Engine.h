// Engine: owns the scene tree and runs one frame at a time in a fixed order:
//   1. systems' FrameBegin (input, pointer events)     5. systems' Update (tweens)
//   2. pending Start steps                              6. LateUpdate, systems' LateUpdate
//   3. fixed steps of 0.02 s: FixedUpdate, physics      7. (the front-end draws)
//   4. Update, then timed routines whose wait is over   8. EndFrame: end-of-frame routines,
//                                                          deferred destruction
// Steps 3, 4 and 6 walk per-step lists: the running (started, enabled, active, not
// destroyed) components whose class overrides that step, in creation order. The lists are
// kept as components start, are enabled or disabled, shown or hidden and destroyed, so a
// frame costs the components that do something, not all of them. A change made during a
// step takes effect as a full walk would see it: a component switched on later in the order
// runs in the same step, one switched off is not reached.
// Time only comes from the delta passed to Frame(); the window passes real time, headless
// runs a simulated clock of fixed 1/60 s frames. One Engine is current at a time. Subtrees
// given to HoldStill skip steps 3-6 (they are drawn as they are).
#pragma once
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

namespace fw {

// A facility the engine drives each frame (input, physics, tweens, audio...).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FrameBegin(float dt) {}
    virtual void FixedStep(float dt) {}
    virtual void Update(float dt) {}
    virtual void LateUpdate(float dt) {}
    virtual void FrameEnd() {}
    // When this facility will change the picture by itself (see FrameNeed); asked after a
    // frame.
    virtual FrameNeed WantsFrame() const { return FrameNeed::None(); }
    // A node is about to be freed (deferred destruction is under way).
    virtual void NodeDestroyed(Node* n) {}
};

// Game time, read by components. Set by the running Engine.
struct Time {
    static inline double time = 0;            // seconds since start
    static inline float deltaTime = 0;        // seconds of this frame
    static inline float fixedDeltaTime = 0.02f;
    static inline long frameCount = 0;
    static inline double realtimeSinceStartup = 0;
};

// Seeded randomness shared by the game (--seed).
class Random {
public:
    static void Seed(uint32_t s) { Gen().seed(s); }
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float min, float max);
    static std::mt19937& Gen();
};

class Engine {
public:
    // At most this many fixed steps in one frame (0.16 s: more than the longest window frame).
    static constexpr int kMaxFixedSteps = 8;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine (the last one constructed and not yet destroyed).
    static Engine& Get();
    static Engine* TryGet();

    // The scene root: every node lives below it.
    Node* Root() const { return root_.get(); }
    // A new empty node under parent (null: the root). Its components run once added.
    Node* CreateNode(const std::string& name, Node* parent = nullptr);
    // Runs Awake (and OnEnable) for every not yet awoken component under n, creation steps
    // of the whole subtree first; Start follows before their first frame.
    void Activate(Node* n);
    // A detached tree built outside the engine (template copies) joins it: its nodes and
    // components are registered, nothing runs until it is parented under an active node.
    void Adopt(Node* n);

    // Advances the game by dt seconds of game time (one frame, steps 1-6).
    void Frame(float dt);
    // Steps 8: end-of-frame routines and deferred destruction. Call after drawing.
    void EndFrame();
    // When the picture must change next by itself, after the frame just ended: the running
    // components that override a frame step, the timed routines, Starts still to run and the
    // systems (held-still subtrees excepted). The window loop sleeps until then.
    FrameNeed WantsFrame() const;
    // Who keeps the loop at the full rate, for checks and authors: the class and node of the
    // first running component that wants the next frame now, "a routine" or "the engine" for
    // those; empty when nothing does (the window sleeps or draws only idle decorations).
    std::string WhoWantsNextFrame() const;
    // Frame + EndFrame, for code that does not draw.
    void Tick(float dt) {
        Frame(dt);
        EndFrame();
    }

    // Systems, reached by their type: engine.System<Physics2D>().
    template <class T>
    T* System() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systemOrder_.push_back(raw);
        systems_[std::type_index(typeid(T))] = std::move(s);
        return raw;
    }

    // Timed routines (used by Component).
    RoutineId StartRoutine(Component* owner, Routine r);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    size_t RoutineCount() const { return routines_.size(); }

    // Still subtrees: a copy of part of the scene that is only drawn (the capture copy of a
    // level) is held as it was made. Its components get their creation steps (Awake,
    // OnEnable, Start) and may be changed from outside, but no FixedUpdate, Update or
    // LateUpdate; their timed routines wait; physics gives its nodes no bodies and tweens
    // bound to its nodes or components wait. Holds for nodes placed under root later too.
    void HoldStill(Node* root);
    // True when n is, or lies under, a root given to HoldStill.
    bool IsHeldStill(const Node* n) const;
    // True once HoldStill was given a root (a cheap test before IsHeldStill).
    bool HasStillSubtrees() const { return !stillRoots_.empty(); }

    // Deferred destruction.
    void DestroyNode(Node* n);
    void DestroyComponent(Component* c);
    // Frees everything now (the scene is being torn down).
    void Clear();

    // Number of components the engine walks in Update (for stats and tests).
    size_t UpdateListSize() const { return steps_[1].items.size(); }
    // Number of live components (for stats and benchmarks).
    size_t ComponentCount() const { return components_.size(); }
    // Every live component, in creation order.
    const std::vector<Component*>& AllComponents() const { return components_; }

    // Called by Node when a node becomes active/inactive in the hierarchy.
    void NodeActivityChanged(Node* n, bool active);
    // Called by Node for every node whose active-in-hierarchy flag changed, once the
    // enable or disable steps have run.
    void NodeActivitySettled(Node* n) { RefreshNodeSteps(n); }
    void ComponentAdded(Component* c);
    void ComponentEnabledChanged(Component* c);

private:
    // Components running one step, sorted by creation order (seq_); cursor is the index of
    // the component being run while the step is walked.
    struct StepList {
        uint32_t bit = 0;
        std::vector<Component*> items;
        std::ptrdiff_t cursor = 0;
        bool walking = false;
    };
    void Register(Component* c);
    // Puts c in, or takes it out of, each per-step list it belongs in now.
    void RefreshSteps(Component* c);
    void RefreshNodeSteps(Node* n);
    void RunStep(StepList& list, void (Component::*step)());
    static void ListInsert(StepList& list, Component* c);
    static void ListRemove(StepList& list, Component* c);

    struct RoutineEntry {
        RoutineId id;
        Ref<Component> owner;
        const Component* ownerRaw;
        std::vector<Routine::Handle> stack;  // innermost last
        Routine::WaitKind wait = Routine::WaitKind::None;
        double wakeAt = 0;
        long suspendedFrame = 0;
        bool dead = false;
    };
    // Resumes one entry's innermost routine; returns false when the whole routine ended.
    bool Resume(RoutineEntry& e);
    void RunRoutines(bool endOfFrame);
    void AwakeTree(Node* n);
    void CallEnable(Component* c);
    void CallDisable(Component* c);
    void FreeNode(Node* n);
    void Compact();
    // Marks the components of the still subtrees with this frame (once at the start of the
    // frame and again before its end), so the steps ask one field instead of walking up.
    void MarkHeld();
    // True when c was in a still subtree at the last marking.
    bool Held(const Component* c) const { return c->heldFrame_ == Time::frameCount; }

    std::shared_ptr<Node> root_;
    std::vector<Component*> components_;
    StepList steps_[3] = {{kStepFixedUpdate}, {kStepUpdate}, {kStepLateUpdate}};
    uint64_t nextSeq_ = 1;
    std::vector<Component*> pendingStart_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::shared_ptr<Node>> destroyQueue_;
    std::vector<std::shared_ptr<Component>> destroyComponents_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
    std::vector<Ref<Node>> stillRoots_;
    std::vector<Node*> markStack_;
    RoutineId nextRoutine_ = 1;
    double fixedAccumulator_ = 0;
    bool componentsDirty_ = false;
    bool inRoutines_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace fw
