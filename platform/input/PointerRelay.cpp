/*
 * Runs the handlers bound to a node's pointer events and lets them read the event through Current.
 * The event methods hand their list to Relay, which publishes the event in g_current while the
 * list runs, then keeps a copy in g_last. Both are shared by every relay.
 */
#include "platform/input/PointerRelay.h"

#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"

namespace fw {

FW_REGISTER(PointerRelay);

namespace {
struct RelayShorthand {
    RelayShorthand() { Resources::RegisterShorthand("relay", "PointerRelay", "Down"); }
} g_relayShorthand;

const PointerEventData* g_current = nullptr;
PointerEventData g_last;
bool g_hasLast = false;
}  // namespace

void PointerRelay::Reflect(Reflector& r) {
    r.field("Down", down);
    r.field("Up", up);
    r.field("Click", click);
    r.field("Tap", tap);
    r.field("BeginDrag", beginDrag);
    r.field("Drag", drag);
    r.field("EndDrag", endDrag);
}

const PointerEventData* PointerRelay::Current() {
    if (g_current) return g_current;
    return g_hasLast ? &g_last : nullptr;
}

bool PointerRelay::WantsPointerEvent(PointerEventKind kind) const {
    switch (kind) {
        case PointerEventKind::Down: return !down.empty();
        case PointerEventKind::Up: return !up.empty();
        // OnPointerClick serves both lists, so one bound entry is enough to take the click.
        case PointerEventKind::Click: return !click.empty() || !tap.empty();
        case PointerEventKind::InitializeDrag:
        case PointerEventKind::BeginDrag:
        case PointerEventKind::Drag:
        case PointerEventKind::EndDrag: return !beginDrag.empty() || !drag.empty() || !endDrag.empty();
        case PointerEventKind::Scroll: return false;
    }
    return false;
}

void PointerRelay::OnPointerClick(PointerEventData& e) {
    Relay(click, e);
    if (!e.moved) Relay(tap, e);
}

void PointerRelay::Relay(BindingList& list, PointerEventData& e) {
    if (list.empty()) return;
    // A handler may set off another relay; putting the outer event back afterwards keeps Current
    // right for the handlers still to run.
    const PointerEventData* outer = g_current;
    g_current = &e;
    // Destruction is deferred, so the list outlives a handler that destroys this node.
    InvokeAll(list, node());
    g_current = outer;
    g_last = e;
    // The copy outlives the event, and its nodes may be destroyed by then.
    g_last.pressed = g_last.dragging = g_last.current = nullptr;
    g_hasLast = true;
}

}  // namespace fw
