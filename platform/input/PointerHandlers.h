// Pointer event interfaces. A component that wants pointer events on its node implements
// one or more of these; the event system finds them on the node under the finger (and its
// ancestors, nearest first) and calls them. Every finger is its own pointer.
#pragma once
#include "platform/core/Math.h"

namespace fw {

class Node;

struct PointerEventData {
    int pointerId = 0;          // -1 for the mouse, otherwise the touch id
    Vec2 position;              // screen pixels, y down
    Vec2 pressPosition;         // where the press began, screen pixels
    Vec2 delta;                 // movement since the previous event, screen pixels
    Node* pressed = nullptr;    // node that received the pointer-down
    Node* dragging = nullptr;   // node that received begin-drag
    bool used = false;
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e, float amount) = 0; };

}  // namespace fw
