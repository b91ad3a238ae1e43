/*
 * Turns the pointer samples of Input into press, drag, click and scroll callbacks on nodes.
 * FrameBegin matches each sample to a PointerState by id and passes it to Press, Move or Release.
 * Press chooses the handler nodes, and the later steps reuse them, so a gesture stays with the
 * nodes it began on even when the pointer leaves them. The raycaster supplies the hits, and the
 * first reachable one counts as the node under the pointer.
 */
#include "platform/input/EventSystem.h"

namespace fw {

namespace {

// Empty until SetDefaultRaycaster is called; a system whose raycaster is empty hits nothing.
EventSystem::Raycaster& DefaultRaycaster() {
    static EventSystem::Raycaster fn;
    return fn;
}

}  // namespace

void EventSystem::SetDefaultRaycaster(Raycaster fn) { DefaultRaycaster() = std::move(fn); }

EventSystem* EventSystem::current = nullptr;

namespace detail {

// A disabled or inactive component gets no events. An enabled one takes every kind unless it
// implements the filter, which then decides kind by kind.
bool WantsEvent(Component* c, PointerEventKind kind) {
    if (!c || !c->IsActiveAndEnabled()) return false;
    if (auto* f = dynamic_cast<IPointerEventFilter*>(c)) return f->WantsPointerEvent(kind);
    return true;
}

bool Reachable(Node* n) { return n && !n->IsDestroyed() && n->ActiveInHierarchy(); }

}  // namespace detail

EventSystem::EventSystem(Input* input) : input_(input), raycaster_(DefaultRaycaster()) {
    // Systems nest: the newest becomes current and remembers the one before it, which the
    // destructor puts back.
    previous_ = current;
    current = this;
}

EventSystem::~EventSystem() {
    if (current == this) current = previous_;
}

float EventSystem::DragThresholdPx() { return kDragThresholdAt720 * Input::PixelScale(); }

std::vector<Node*> EventSystem::RaycastAll(Vec2 screenPx) const {
    std::vector<Node*> hits;
    if (!raycaster_) return hits;
    for (Node* n : raycaster_(screenPx))
        if (detail::Reachable(n)) hits.push_back(n);
    return hits;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    // A negative id asks about the mouse. Other ids are fingers, and one that is not down is over
    // nothing.
    if (pointerId < 0) return !RaycastAll(Input::mousePosition()).empty();
    Touch t;
    if (!Input::TryGetFinger(pointerId, t)) return false;
    return !RaycastAll(t.position).empty();
}

bool EventSystem::IsDragging(int pointerId) const {
    for (auto& p : pointers_)
        if (p.id == pointerId) return p.dragging;
    return false;
}

EventSystem::PointerState* EventSystem::Find(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void EventSystem::FrameBegin(float dt) {
    Input* in = input_ ? input_ : Input::current;
    if (!in) return;
    // States still unseen after the loop had no sample this frame and are cancelled below.
    for (auto& p : pointers_) p.seen = false;
    // Handlers may change the scene but never this list; samples are copied first.
    std::vector<PointerSample> samples = in->Pointers();
    for (const PointerSample& s : samples) {
        PointerState* p = Find(s.id);
        switch (s.phase) {
            case TouchPhase::Began: {
                if (p) {  // a pointer we missed the end of
                    // Cancelled, so the old press gives no click before the new one starts under
                    // the same id.
                    Release(*p, p->data.position, true);
                    // This id marks a finished state. Find then no longer matches it for a real
                    // pointer, and the entry is erased only after both loops are done.
                    p->id = -1000000;
                }
                pointers_.push_back({});
                pointers_.back().id = s.id;
                pointers_.back().seen = true;
                Press(*Find(s.id), s);
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (p) {
                    p->seen = true;
                    Move(*p, s);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (p) {
                    p->seen = true;
                    // Delivers the last stretch of a running drag before it ends. Without a drag
                    // the sample skips Move, so a jump on release cannot start one.
                    if (p->dragging && !(s.delta == Vec2{})) Move(*p, s);
                    Release(*p, s.position, s.phase == TouchPhase::Canceled);
                    p->id = -1000000;
                }
                break;
        }
    }
    // Pointers that vanished without an end (multi-touch switched off, input replaced).
    for (auto& p : pointers_)
        if (!p.seen && p.id != -1000000) {
            Release(p, p.data.position, true);
            p.id = -1000000;
        }
    std::erase_if(pointers_, [](const PointerState& p) { return p.id == -1000000; });

    if (float wheel = Input::mouseScrollDelta(); wheel != 0) Scroll(wheel);
}

// Casts the ray again on each call, because an earlier handler may have moved or hidden nodes
// since the last callback.
void EventSystem::Fill(PointerState& p) {
    p.data.pressed = p.pressInfo.get();
    p.data.dragging = p.dragging ? p.drag.get() : nullptr;
    auto hits = RaycastAll(p.data.position);
    p.data.current = hits.empty() ? nullptr : hits.front();
}

void EventSystem::Press(PointerState& p, const PointerSample& s) {
    p.data = {};
    p.data.pointerId = s.id;
    p.data.position = p.data.pressPosition = s.position;
    auto hits = RaycastAll(s.position);
    Node* hit = hits.empty() ? nullptr : hits.front();
    p.hit = hit;
    // All targets are looked up before the first callback, so what OnPointerDown does to the scene
    // does not change who was chosen.
    Node* down = FindHandlerNode<IPointerDownHandler>(hit, PointerEventKind::Down);
    Node* up = FindHandlerNode<IPointerUpHandler>(hit, PointerEventKind::Up);
    p.click = FindHandlerNode<IPointerClickHandler>(hit, PointerEventKind::Click);
    p.drag = FindHandlerNode<IDragHandler>(hit, PointerEventKind::Drag);
    p.pressed = up;
    // The node reported as pressed is the first found of the down, up and click handlers; a node
    // that handles only clicks is still reported.
    p.pressInfo = down ? down : (up ? up : p.click.get());
    p.eligibleForClick = true;
    p.dragging = false;

    p.data.pressed = p.pressInfo.get();
    p.data.current = hit;
    Execute<IPointerDownHandler>(down, PointerEventKind::Down,
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
    // Runs on every press over a drag handler, before any movement. Whether a drag follows is
    // decided in Move.
    if (Node* d = p.drag.get()) {
        Fill(p);
        Execute<IInitializePotentialDragHandler>(
            d, PointerEventKind::InitializeDrag,
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p.data); });
    }
}

void EventSystem::Move(PointerState& p, const PointerSample& s) {
    p.data.delta = s.delta;
    p.data.position = s.position;
    // Measured from the press position and not from the last sample, so slow movement adds up:
    // three steps of 4 px to the right count as 12.
    const bool pastThreshold = (s.position - p.data.pressPosition).Length() >= DragThresholdPx();
    if (pastThreshold) p.data.moved = true;
    if (!p.dragging && p.drag && pastThreshold) {
        p.dragging = true;
        // Stays false until the next press, so a drag that returns to its start does not click.
        p.eligibleForClick = false;
        // When the pressed node is also the dragged one it keeps the press and gets its up event
        // in Release, after the end of the drag.
        if (Node* up = p.pressed.get(); up && up != p.drag.get()) {
            // The press turns into a drag of something above: the pressed node lets go.
            Fill(p);
            Execute<IPointerUpHandler>(up, PointerEventKind::Up,
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
            // Cleared so that Release does not send this node a second up event.
            p.pressed = nullptr;
        }
        Fill(p);
        Execute<IBeginDragHandler>(p.drag.get(), PointerEventKind::BeginDrag,
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
    }
    // A pointer at rest sends no drag event. The sample that crosses the threshold can send begin
    // and drag in the same call.
    if (p.dragging && !(s.delta == Vec2{})) {
        Fill(p);
        Execute<IDragHandler>(p.drag.get(), PointerEventKind::Drag,
                              [&](IDragHandler& h) { h.OnDrag(p.data); });
    }
}

// The order is end of drag, up, then click. A cancelled pointer still gets the first two, so
// handlers can undo their pressed or dragged state.
void EventSystem::Release(PointerState& p, Vec2 pos, bool canceled) {
    p.data.position = pos;
    if (p.dragging) {
        Fill(p);
        Execute<IEndDragHandler>(p.drag.get(), PointerEventKind::EndDrag,
                                 [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    }
    if (Node* up = p.pressed.get()) {
        Fill(p);
        Execute<IPointerUpHandler>(up, PointerEventKind::Up,
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    }
    if (Node* click = p.click.get(); click && !canceled && p.eligibleForClick) {
        Fill(p);
        Node* over = p.data.current;
        // The pointer must be over the click node or one of its descendants now. Passing the
        // threshold with no drag handler does not rule out a click, so a long slide inside a
        // button still counts.
        if (over && (over == click || over->IsChildOf(click)))
            Execute<IPointerClickHandler>(click, PointerEventKind::Click,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    }
    p.dragging = false;
    p.pressed = nullptr;
}

void EventSystem::Scroll(float amount) {
    Vec2 pos = Input::mousePosition();
    auto hits = RaycastAll(pos);
    Node* hit = hits.empty() ? nullptr : hits.front();
    Node* target = FindHandlerNode<IScrollHandler>(hit, PointerEventKind::Scroll);
    if (!target) return;
    // The wheel has no press behind it, so the event gets fresh data and the id -1, which
    // IsPointerOverUI also takes as the mouse.
    PointerEventData e;
    e.pointerId = -1;
    e.position = e.pressPosition = pos;
    e.current = hit;
    Execute<IScrollHandler>(target, PointerEventKind::Scroll,
                            [&](IScrollHandler& h) { h.OnScroll(e, amount); });
}

}  // namespace fw
