// Pointer event interfaces. A component that wants pointer events on its node implements
// one or more of these; the event system finds them on the node under the finger (and its
// ancestors, nearest first) and calls them. Every finger is its own pointer. Only enabled
// components on active nodes are called; a disabled one is skipped and the search goes on
// to the ancestors.
#pragma once
#include "platform/core/Math.h"

namespace fw {

class Node;

struct PointerEventData {
    int pointerId = 0;          // -1 for the mouse, otherwise the touch's fingerId
    Vec2 position;              // screen pixels, y down
    Vec2 pressPosition;         // where the press began, screen pixels
    Vec2 delta;                 // movement since the previous event, screen pixels
    Node* pressed = nullptr;    // node that received the pointer-down
    Node* dragging = nullptr;   // node that received begin-drag
    bool used = false;
    Node* current = nullptr;    // topmost UI node under the pointer at this event (or null)
    bool moved = false;         // the finger went past the drag threshold since the press
};

// The kinds of pointer event, for handlers that only take some of them.
enum class PointerEventKind { Down, Up, Click, InitializeDrag, BeginDrag, Drag, EndDrag, Scroll };

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
// Called on the drag target at the press, before any drag begins (scroll views stop gliding).
struct IInitializePotentialDragHandler { virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
// amount: wheel notches this frame, positive away from the user.
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e, float amount) = 0; };

// Optional: a component implementing several interfaces says which kinds it really takes
// (a relay with no drag bindings lets drags go on to a scroll view above it). Components
// without this filter take every kind whose interface they implement.
struct IPointerEventFilter {
    virtual ~IPointerEventFilter() = default;
    virtual bool WantsPointerEvent(PointerEventKind kind) const = 0;
};

}  // namespace fw
