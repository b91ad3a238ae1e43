/*
 * Drives a tree of nodes and their components through one Frame and one EndFrame at a time.
 * Components enter through ComponentAdded or Adopt, get Awake and OnEnable while their node is
 * active, and join the sorted step lists once Frame has started them. Frame then runs the fixed
 * steps, Update, routines and LateUpdate, calling the systems after the components at each of
 * these stages. Destruction is queued and carried out in EndFrame, which also resumes end-of-frame
 * routines, so it has to follow Frame.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"

namespace fw {

namespace {
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// The fixed seed makes a run repeatable: the same calls in the same order draw the same numbers.
std::mt19937& Random::Gen() {
    static std::mt19937 gen(12345u);
    return gen;
}

// The library's integer distribution includes both ends, hence the minus one below: Range(0, 3)
// gives 0, 1 or 2. An empty or reversed range returns minInclusive without advancing the
// generator.
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Gen());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(Gen());
}

Engine::Engine() {
    // Engines nest: the newest is current and its destructor hands back to previous_, so they have
    // to be destroyed in reverse order of creation.
    previous_ = g_current;
    g_current = this;
    root_ = std::make_shared<Node>("Root");
    // The root has no parent to inherit from, so its engine and active flag are set by hand;
    // CreateNode copies the flag down from the parent.
    root_->engine_ = this;
    root_->activeInHierarchy_ = true;
    Time::time = 0;
    Time::deltaTime = 0;
    Time::frameCount = 0;
}

Engine::~Engine() {
    // Must come before the systems are dropped, because Clear reports NodeDestroyed to them.
    Clear();
    systemOrder_.clear();
    systems_.clear();
    if (g_current == this) g_current = previous_;
}

Engine& Engine::Get() {
    assert(g_current && "no Engine is running");
    return *g_current;
}

Engine* Engine::TryGet() { return g_current; }

// The parent's child list owns the node; the caller gets a plain pointer. ChildrenChanged comes
// last, when the child is linked and has its active flag.
Node* Engine::CreateNode(const std::string& name, Node* parent) {
    auto n = std::make_shared<Node>(name);
    n->engine_ = this;
    Node* raw = n.get();
    Node* p = parent ? parent : root_.get();
    raw->parent_ = p;
    p->children_.push_back(std::move(n));
    raw->activeInHierarchy_ = p->activeInHierarchy_;
    p->ChildrenChanged();
    return raw;
}

void Engine::Activate(Node* n) {
    if (!n || !n->ActiveInHierarchy()) return;
    // Creation steps of the whole subtree first, then the enable steps, both in tree order.
    AwakeTree(n);
    std::vector<Node*> stack{n};
    while (!stack.empty()) {
        Node* x = stack.back();
        stack.pop_back();
        // Read when the node is popped, not when it is pushed: an OnEnable that ran earlier in
        // this walk may have hidden the branch.
        if (!x->activeInHierarchy_) continue;
        for (size_t i = 0; i < x->components_.size(); ++i) CallEnable(x->components_[i].get());
        // Pushed last to first, so the first child is popped first and the walk keeps tree order.
        for (size_t i = x->children_.size(); i-- > 0;) stack.push_back(x->children_[i].get());
    }
}

// Registers a detached tree without running any game step; Activate does that later. Parents get
// lower seq_ numbers than their descendants. The early return keeps a tree that is already here
// from being registered twice.
void Engine::Adopt(Node* n) {
    if (n->engine_ == this) return;
    std::vector<Node*> stack{n};
    while (!stack.empty()) {
        Node* x = stack.back();
        stack.pop_back();
        x->engine_ = this;
        for (auto& c : x->components_) Register(c.get());
        for (auto& ch : x->children_) stack.push_back(ch.get());
    }
}

void Engine::AwakeTree(Node* n) {
    if (!n->activeInHierarchy_) return;
    // Indexed, since Awake may append components and so invalidate iterators. A component added
    // that way was already woken by ComponentAdded, and awoken_ makes this loop pass over it.
    for (size_t i = 0; i < n->components_.size(); ++i) {
        Component* c = n->components_[i].get();
        if (c->awoken_ || c->destroyed_) continue;
        c->awoken_ = true;
        c->Awake();
        pendingStart_.push_back(c);
    }
    for (size_t i = 0; i < n->children_.size(); ++i) AwakeTree(n->children_[i].get());
}

// enableCalled_ pairs the two handlers: no second OnEnable without an OnDisable between. It is set
// before the call, so an OnEnable that disables its own component gets its OnDisable at once.
void Engine::CallEnable(Component* c) {
    if (c->enableCalled_ || !c->awoken_ || !c->IsActiveAndEnabled()) return;
    c->enableCalled_ = true;
    c->OnEnable();
}

void Engine::CallDisable(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->OnDisable();
}

// The rising seq_ is the sort key of the step lists, so components run in order of registration.
// The step mask is read here once; the largest value, 31, fits the 8-bit field.
void Engine::Register(Component* c) {
    c->seq_ = nextSeq_++;
    c->steps_ = static_cast<uint8_t>(c->StepMask());
    components_.push_back(c);
}

// Brings the step lists into line with the component's present state. Calling it again without a
// change does nothing, so call it after anything that alters started_, enabled_, destroyed_ or the
// node's activity.
void Engine::RefreshSteps(Component* c) {
    const bool running = c->seq_ && c->started_ && c->IsActiveAndEnabled();
    for (StepList& list : steps_) {
        if (!(c->steps_ & list.bit)) continue;
        const bool listed = (c->listed_ & list.bit) != 0;
        if (running == listed) continue;
        if (running) {
            ListInsert(list, c);
            c->listed_ |= list.bit;
        } else {
            ListRemove(list, c);
            c->listed_ &= ~list.bit;
        }
    }
}

void Engine::RefreshNodeSteps(Node* n) {
    for (auto& c : n->components_) RefreshSteps(c.get());
}

// Binary search by seq_ keeps the list sorted even when a component returns after being hidden.
void Engine::ListInsert(StepList& list, Component* c) {
    auto it = std::lower_bound(list.items.begin(), list.items.end(), c,
                               [](const Component* a, const Component* b) { return a->seq_ < b->seq_; });
    const std::ptrdiff_t pos = it - list.items.begin();
    list.items.insert(it, c);
    // One that joins before the component being run waits for the next walk.
    if (list.walking && pos <= list.cursor) ++list.cursor;
}

void Engine::ListRemove(StepList& list, Component* c) {
    auto it = std::lower_bound(list.items.begin(), list.items.end(), c,
                               [](const Component* a, const Component* b) { return a->seq_ < b->seq_; });
    if (it == list.items.end() || *it != c) return;
    const std::ptrdiff_t pos = it - list.items.begin();
    list.items.erase(it);
    // Stepping back makes the loop's increment land on the successor. If the component at index 2
    // removes itself, the cursor goes to 1 and then to 2, where the former index 3 now sits. At
    // index 0 it becomes -1, which is why the cursor is signed.
    if (list.walking && pos <= list.cursor) --list.cursor;
}

// Steps may change the list while it is walked; ListInsert and ListRemove correct the cursor. A
// component that joins behind the cursor still runs in this walk.
void Engine::RunStep(StepList& list, void (Component::*step)()) {
    list.walking = true;
    for (list.cursor = 0; list.cursor < static_cast<std::ptrdiff_t>(list.items.size()); ++list.cursor) {
        Component* c = list.items[static_cast<size_t>(list.cursor)];
        if (!Held(c)) (c->*step)();
    }
    list.walking = false;
}

// On a hidden node the component is just registered, and Awake waits until the node is activated.
// Start is left to the next Frame that finds it running.
void Engine::ComponentAdded(Component* c) {
    Register(c);
    if (c->node_->ActiveInHierarchy()) {
        c->awoken_ = true;
        c->Awake();
        pendingStart_.push_back(c);
        CallEnable(c);
    }
}

void Engine::ComponentEnabledChanged(Component* c) {
    if (c->IsActiveAndEnabled()) {
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
            pendingStart_.push_back(c);
        }
        CallEnable(c);
    } else {
        CallDisable(c);
    }
    // Comes after the handlers, and adds the component to the lists only if Start has already run;
    // otherwise Frame adds it.
    RefreshSteps(c);
}

// Hiding stops routines as well as steps, unlike disabling a component. RefreshSteps reads the
// node's active flag, so that flag must already be false here for the components to leave the
// lists.
void Engine::NodeActivityChanged(Node* n, bool active) {
    if (active) return;  // enabling is handled once the whole subtree has its flags
    for (auto& c : n->components_) {
        StopRoutinesOf(c.get());
        CallDisable(c.get());
    }
    RefreshNodeSteps(n);
}

void Engine::Frame(float dt) {
    Time::deltaTime = dt;
    Time::time += dt;
    Time::frameCount += 1;
    // Stamps components with the frame number, so it has to follow the increment above and precede
    // the first step.
    MarkHeld();
    for (EngineSystem* s : systemOrder_) s->FrameBegin(dt);

    // Start before the first frame of every component that is running.
    if (!pendingStart_.empty()) {
        // Swapped out because Start may create components, which append to pendingStart_; those
        // wait for the next frame. Components that are not running are put back until they are.
        std::vector<Component*> pending;
        pending.swap(pendingStart_);
        for (Component* c : pending) {
            if (c->destroyed_ || c->started_) continue;
            if (!c->IsActiveAndEnabled()) {
                pendingStart_.push_back(c);
                continue;
            }
            // Set before RefreshSteps, which lists started components only. Joining before Start
            // means a Start that disables its own component takes it off again before Update.
            c->started_ = true;
            RefreshSteps(c);
            c->Start();
        }
    }

    fixedAccumulator_ += dt;
    // A frame after a long sleep (the window waits while nothing moves) catches up a few steps
    // only: nothing was moving, and the game clock itself moves on by the whole time.
    if (fixedAccumulator_ > kMaxFixedSteps * Time::fixedDeltaTime)
        fixedAccumulator_ = kMaxFixedSteps * Time::fixedDeltaTime;
    // The remainder carries over: with 0.02 s steps, a frame of 0.05 s runs two and leaves 0.01 s.
    // The epsilon lets a sum that rounding left just under a full step still count as one.
    while (fixedAccumulator_ >= Time::fixedDeltaTime - kTimeEpsilon) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        RunStep(steps_[0], &Component::FixedUpdate);
        for (EngineSystem* s : systemOrder_) s->FixedStep(Time::fixedDeltaTime);
    }

    RunStep(steps_[1], &Component::Update);
    RunRoutines(false);
    for (EngineSystem* s : systemOrder_) s->Update(dt);

    RunStep(steps_[2], &Component::LateUpdate);
    for (EngineSystem* s : systemOrder_) s->LateUpdate(dt);
}

void Engine::EndFrame() {
    MarkHeld();  // a copy made during the frame is held for its end-of-frame routines too
    RunRoutines(true);
    for (EngineSystem* s : systemOrder_) s->FrameEnd();
    // Deferred destruction; destroying may queue more (OnDestroy handlers), so loop. The
    // freed nodes and components are held here until Compact has taken their raw pointers
    // out of the flat lists: these may be the last references, and Compact reads the flags.
    std::vector<std::shared_ptr<Node>> freedNodes;
    std::vector<std::shared_ptr<Component>> freedComponents;
    // The limit of eight rounds ends a chain of handlers that keep destroying things. What is left
    // stays queued, and WantsFrame then asks for another frame.
    for (int guard = 0; guard < 8 && (!destroyQueue_.empty() || !destroyComponents_.empty());
         ++guard) {
        auto nodes = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& n : nodes) FreeNode(n.get());
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& c : comps) {
            c->OnDestroy();
            c->node_->RemoveComponent(c.get());
        }
        std::move(nodes.begin(), nodes.end(), std::back_inserter(freedNodes));
        std::move(comps.begin(), comps.end(), std::back_inserter(freedComponents));
        componentsDirty_ = true;
    }
    if (componentsDirty_) Compact();
}

// Tells the caller whether the next frame is needed at once, after some time or not at all. Held
// components and their routines are left out, since they would not run anyway.
FrameNeed Engine::WantsFrame() const {
    FrameNeed need;
    // A queued component that is hidden or disabled cannot start yet, so it must not keep the
    // screen awake.
    for (const Component* c : pendingStart_)
        if (!c->destroyed_ && !c->started_ && c->IsActiveAndEnabled()) return FrameNeed::Next();
    if (!destroyQueue_.empty() || !destroyComponents_.empty()) return FrameNeed::Next();
    for (const StepList& list : steps_)
        for (const Component* c : list.items) {
            if (Held(c)) continue;
            need.Add(c->WantsFrame());
            if (need.next) return need;
        }
    for (const auto& e : routines_) {
        if (e->dead) continue;
        const Component* owner = e->owner.get();
        if (!owner || owner->destroyed_ || Held(owner)) continue;
        switch (e->wait) {
            case Routine::WaitKind::NextFrame:
            case Routine::WaitKind::EndOfFrame: return FrameNeed::Next();
            // A wait ending at 12.5 asked about at time 10 needs a frame in 2.5 seconds.
            case Routine::WaitKind::Seconds: need.Add(FrameNeed::In(e->wakeAt - Time::time)); break;
            default: break;
        }
    }
    for (const EngineSystem* s : systemOrder_) need.Add(s->WantsFrame());
    return need;
}

// Repeats the checks of WantsFrame to name the first component or routine responsible, so a change
// there belongs here too. Starts, destruction and systems are reported together, by elimination.
std::string Engine::WhoWantsNextFrame() const {
    if (!WantsFrame().next) return "";
    for (const StepList& list : steps_)
        for (const Component* c : list.items)
            if (!Held(c) && c->WantsFrame().next)
                return std::string(c->ClassName()) + " on " + (c->node() ? c->node()->name : "?");
    for (const auto& e : routines_) {
        const Component* owner = e->owner.get();
        if (!e->dead && owner && !owner->destroyed_ && !Held(owner) &&
            (e->wait == Routine::WaitKind::NextFrame || e->wait == Routine::WaitKind::EndOfFrame))
            return std::string("a routine of ") + owner->ClassName() + " on " +
                   (owner->node() ? owner->node()->name : "?");
    }
    return "the engine (starts, destruction or a system)";
}

// Collects the subtree breadth first, then tells all components before any system. The node is
// unlinked last, so the handlers still find it under its parent.
void Engine::FreeNode(Node* n) {
    // Components first (deepest last is fine: none is run again), then systems, then unlink.
    std::vector<Node*> all{n};
    for (size_t i = 0; i < all.size(); ++i)
        for (auto& ch : all[i]->children_) all.push_back(ch.get());
    for (Node* x : all)
        for (auto& c : x->components_) c->OnDestroy();
    for (Node* x : all)
        for (EngineSystem* s : systemOrder_) s->NodeDestroyed(x);
    n->DetachFromParent();
}

// Drops raw pointers by reading destroyed_ through them, so the objects must still be alive. The
// step lists need no pass here: RefreshSteps removed destroyed components earlier.
void Engine::Compact() {
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->destroyed_; }),
                      components_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](Component* c) { return c->destroyed_; }),
                        pendingStart_.end());
    componentsDirty_ = false;
}

// Takes the subtree out of play now and leaves the freeing to EndFrame, so pointers held by code
// running in this frame stay valid. The root and nodes already marked are ignored.
void Engine::DestroyNode(Node* n) {
    if (!n || n->destroyed_ || n == root_.get()) return;
    // Hide the subtree (drops its routines, calls OnDisable) and mark everything destroyed.
    std::vector<Node*> all{n};
    for (size_t i = 0; i < all.size(); ++i)
        for (auto& ch : all[i]->children_) all.push_back(ch.get());
    if (n->activeInHierarchy_) {
        // SetActive goes through the ordinary hiding path; the node's own setting is then
        // restored.
        bool wasActive = n->activeSelf_;
        n->SetActive(false);
        n->activeSelf_ = wasActive;
    }
    for (Node* x : all) {
        x->destroyed_ = true;
        for (auto& c : x->components_) {
            StopRoutinesOf(c.get());
            c->destroyed_ = true;
            RefreshSteps(c.get());
        }
    }
    // The parent still lists the node at this point, flagged as destroyed; FreeNode unlinks it
    // later.
    if (n->parent_) n->parent_->ChildrenChanged();
    destroyQueue_.push_back(std::static_pointer_cast<Node>(n->shared_from_this()));
    componentsDirty_ = true;
}

void Engine::DestroyComponent(Component* c) {
    if (!c || c->destroyed_) return;
    StopRoutinesOf(c);
    CallDisable(c);
    // OnDisable is delivered before this flag is set, and RefreshSteps must come after it, because
    // the flag is what takes a running component off the lists.
    c->destroyed_ = true;
    RefreshSteps(c);
    destroyComponents_.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
    componentsDirty_ = true;
}

void Engine::Clear() {
    for (auto& e : routines_)
        for (auto h : e->stack) h.destroy();
    routines_.clear();
    // Free the tree without running game code: the process or test is tearing down.
    for (auto& ch : root_->children_) {
        std::vector<Node*> all{ch.get()};
        for (size_t i = 0; i < all.size(); ++i) {
            all[i]->destroyed_ = true;
            for (auto& c : all[i]->components_) c->destroyed_ = true;
            for (auto& g : all[i]->children_) all.push_back(g.get());
        }
        for (Node* x : all)
            for (EngineSystem* s : systemOrder_) s->NodeDestroyed(x);
    }
    // Has to precede the release of the children: components_ holds raw pointers, and the tree may
    // own the last references.
    for (Component* c : components_) c->listed_ = 0;
    for (StepList& list : steps_) list.items.clear();
    root_->children_.clear();
    components_.clear();
    pendingStart_.clear();
    destroyQueue_.clear();
    destroyComponents_.clear();
}

// --- routines ------------------------------------------------------------------------

RoutineId Engine::StartRoutine(Component* owner, Routine r) {
    if (!r.Valid()) return 0;
    if (!owner || owner->destroyed_ || !owner->node_ || !owner->node_->ActiveInHierarchy()) {
        Log::Warning(std::string("Routine not started: ") + (owner ? owner->ClassName() : "?") +
                     " is on a hidden node");
        return 0;
    }
    auto e = std::make_unique<RoutineEntry>();
    e->id = nextRoutine_++;
    e->owner = owner;
    e->ownerRaw = owner;
    e->stack.push_back(r.Release());
    // Resume runs game code that may start more routines and reallocate routines_; the entry
    // itself sits on the heap and does not move.
    RoutineEntry* raw = e.get();
    routines_.push_back(std::move(e));
    RoutineId id = raw->id;
    if (!Resume(*raw)) raw->dead = true;
    return id;
}

// Runs a routine until it waits (true) or ends (false). The stack holds the outermost coroutine
// first and the innermost awaited one last. If A awaits B, the stack becomes A, B; when B finishes
// it is popped and A continues in the same call.
bool Engine::Resume(RoutineEntry& e) {
    while (!e.stack.empty()) {
        Routine::Handle h = e.stack.back();
        h.promise().wait = Routine::WaitKind::None;
        h.resume();
        if (e.dead) return false;  // stopped from inside its own step
        auto& p = h.promise();
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                Log::Error(std::string("Routine failed: ") + ex.what());
            } catch (...) {
                Log::Error("Routine failed");
            }
            // A fault in a child ends the whole routine; it is not passed to the parent. The
            // frames still on the stack are destroyed by the cleanup in RunRoutines.
            return false;
        }
        if (h.done()) {
            h.destroy();
            e.stack.pop_back();
            continue;  // the parent goes on at once
        }
        if (p.wait == Routine::WaitKind::Child) {
            e.stack.push_back(p.child);
            p.child = {};
            continue;  // the child runs to its first wait now
        }
        e.wait = p.wait;
        e.wakeAt = Time::time + (p.wait == Routine::WaitKind::Seconds ? p.seconds : 0.0);
        e.suspendedFrame = Time::frameCount;
        return true;
    }
    return false;
}

void Engine::RunRoutines(bool endOfFrame) {
    // Routines started during this pass lie beyond n and have already run to their first wait.
    // Indexing is needed because the vector may grow.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->dead) continue;
        Component* owner = e->owner.get();
        if (!owner || owner->destroyed_ || !owner->node_->ActiveInHierarchy()) {
            e->dead = true;
            continue;
        }
        if (Held(owner)) continue;  // waits as long as its component is held still
        bool ready = false;
        switch (e->wait) {
            case Routine::WaitKind::Seconds:
                // The frame check stops a routine from resuming twice in one frame: a wait of 0
                // seconds goes on in the next frame at the earliest.
                ready = Time::frameCount > e->suspendedFrame && Time::time + kTimeEpsilon >= e->wakeAt;
                break;
            case Routine::WaitKind::NextFrame:
                ready = !endOfFrame && Time::frameCount > e->suspendedFrame;
                break;
            case Routine::WaitKind::EndOfFrame:
                // No frame check here: a wait begun during Update ends in the same frame's
                // EndFrame. One begun in this pass lasts until the next, as entries are visited
                // once.
                ready = endOfFrame;
                break;
            default:
                break;
        }
        if (endOfFrame && e->wait != Routine::WaitKind::EndOfFrame) ready = false;
        if (!ready) continue;
        if (!Resume(*e)) e->dead = true;
    }
    // Free finished entries.
    auto it = std::remove_if(routines_.begin(), routines_.end(), [](auto& e) {
        if (!e->dead) return false;
        // Frames are destroyed here, after the walk, and not when a routine is stopped, because
        // the stopped one may be running at that moment.
        for (auto h : e->stack) h.destroy();
        e->stack.clear();
        return true;
    });
    routines_.erase(it, routines_.end());
}

// Records the root; its components are held from the next MarkHeld on. Roots that no longer exist
// are dropped so the list does not grow.
void Engine::HoldStill(Node* root) {
    if (!root || IsHeldStill(root)) return;
    std::erase_if(stillRoots_, [](const Ref<Node>& r) { return !r; });
    stillRoots_.emplace_back(root);
}

void Engine::MarkHeld() {
    if (stillRoots_.empty()) return;
    std::vector<Node*>& stack = markStack_;  // kept: no allocation per frame
    for (const Ref<Node>& r : stillRoots_)
        if (Node* root = r.get()) stack.push_back(root);
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (auto& c : n->components_) c->heldFrame_ = Time::frameCount;
        for (auto& ch : n->children_) stack.push_back(ch.get());
    }
}

// Answers from the tree, not from the frame stamps, so it also holds for nodes MarkHeld has not
// reached yet.
bool Engine::IsHeldStill(const Node* n) const {
    if (!n) return false;
    for (const Ref<Node>& r : stillRoots_)
        if (const Node* root = r.get(); root && (n == root || n->IsChildOf(root))) return true;
    return false;
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id) e->dead = true;
}

// Compares addresses without reading the owner, and marks entries that RunRoutines frees later.
void Engine::StopRoutinesOf(const Component* owner) {
    for (auto& e : routines_)
        if (e->ownerRaw == owner) e->dead = true;
}

}  // namespace fw

