// EventSystem: turns the pointers of the frame into UI pointer events. Every finger (and
// the mouse's left button when it is not standing in for fingers) is its own pointer.
// Add it to the engine right after Input: its FrameBegin reads the frame Input just built.
//
// For each pointer:
//   press   raycast at the point (topmost UI node first); the nearest node, from the hit
//           up through its ancestors, with an enabled handler of each kind is remembered:
//           OnPointerDown goes to the down node, OnInitializePotentialDrag to the drag node.
//   move    once the pointer is DragThresholdPx() or more from the press point and a
//           drag node exists: OnBeginDrag on it (if the pressed node is another node, that
//           node gets its OnPointerUp at once and no click follows), then OnDrag in every
//           frame in which the pointer moved (also the frame the drag began).
//   release OnEndDrag on the drag node if a drag began, then OnPointerUp on the pressed
//           node, then OnPointerClick when no drag began and the release point's topmost node
//           is the click node or lies under it. A cancelled touch gets no click.
// The mouse wheel sends OnScroll to the nearest scroll handler under the pointer.
// Handlers are every enabled component on that node implementing the interface (and, if it
// has an IPointerEventFilter, wanting that kind); nodes keep their roles for the whole press
// even when they move away from the finger. A node that is destroyed or hidden gets nothing.
//
// The raycast is pluggable: SetRaycaster takes a function from a screen point (pixels, y
// down) to the UI nodes under it, topmost first, already honouring raycast targets and UI
// groups that do not block raycasts. A new event system starts with the default raycaster
// (SetDefaultRaycaster; the UI's scene renderer installs its RaycastUI over the current
// engine's scene); without one nothing is hit until one is set.
#pragma once
#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Engine.h"

namespace fw {

class EventSystem : public EngineSystem {
public:
    using Raycaster = std::function<std::vector<Node*>(Vec2 screenPx)>;

    // input: the Input to read (null: Input::current at each frame).
    explicit EventSystem(Input* input = nullptr);
    ~EventSystem() override;

    // The running event system (the last one constructed and not yet destroyed), or null.
    static EventSystem* current;

    // Drag threshold at an output 720 px wide, pixels; it scales with the output width.
    static constexpr float kDragThresholdAt720 = 10;
    // The drag threshold for the current output, pixels.
    static float DragThresholdPx();

    // Sets the UI hit test (see above); an empty function hits nothing.
    void SetRaycaster(Raycaster fn) { raycaster_ = std::move(fn); }
    // The raycaster event systems constructed from now on start with.
    static void SetDefaultRaycaster(Raycaster fn);
    // The UI nodes under a screen point (pixels, y down), topmost first.
    std::vector<Node*> RaycastAll(Vec2 screenPx) const;

    // True when a UI node is under the pointer: -1 the pointer (mouse or finger 0) at its
    // current position, otherwise the touch with that fingerId (false when it is not down).
    bool IsPointerOverUI(int pointerId = -1) const;
    // True while that pointer's drag is under way.
    bool IsDragging(int pointerId) const;

    // Dispatches this frame's pointer events.
    void FrameBegin(float dt) override;

    // The node with an enabled handler of that kind nearest to n (n itself, then up), or null.
    template <class I>
    static Node* FindHandlerNode(Node* n, PointerEventKind kind);
    // Calls fn on every enabled handler of that kind on n.
    template <class I, class Fn>
    static void Execute(Node* n, PointerEventKind kind, Fn&& fn);

private:
    struct PointerState {
        int id = -1;
        bool seen = false;
        Ref<Node> hit;        // topmost node under the press
        Ref<Node> pressInfo;  // what PointerEventData.pressed reports
        Ref<Node> pressed;    // gets the pointer-up (cleared once it had it)
        Ref<Node> click, drag;
        bool dragging = false;
        bool eligibleForClick = false;
        PointerEventData data;
    };
    PointerState* Find(int id);
    void Press(PointerState& p, const PointerSample& s);
    void Move(PointerState& p, const PointerSample& s);
    void Release(PointerState& p, Vec2 pos, bool canceled);
    void Scroll(float amount);
    void Fill(PointerState& p);

    Input* input_ = nullptr;
    Raycaster raycaster_;
    std::vector<PointerState> pointers_;
    EventSystem* previous_ = nullptr;
};

// --- template members ----------------------------------------------------------------------

namespace detail {
bool WantsEvent(Component* c, PointerEventKind kind);
bool Reachable(Node* n);
}  // namespace detail

template <class I>
Node* EventSystem::FindHandlerNode(Node* n, PointerEventKind kind) {
    for (; n; n = n->Parent()) {
        if (!detail::Reachable(n)) continue;
        for (auto& c : n->Components())
            if (dynamic_cast<I*>(c.get()) && detail::WantsEvent(c.get(), kind)) return n;
    }
    return nullptr;
}

template <class I, class Fn>
void EventSystem::Execute(Node* n, PointerEventKind kind, Fn&& fn) {
    if (!n || !detail::Reachable(n)) return;
    std::vector<Ref<Component>> targets;
    for (auto& c : n->Components())
        if (dynamic_cast<I*>(c.get()) && detail::WantsEvent(c.get(), kind)) targets.emplace_back(c.get());
    for (auto& t : targets) {
        Component* c = t.get();
        if (!c || !detail::WantsEvent(c, kind) || !detail::Reachable(n)) continue;
        fn(*dynamic_cast<I*>(c));
    }
}

}  // namespace fw
