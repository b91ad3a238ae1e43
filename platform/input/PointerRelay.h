// PointerRelay: the pointer event relay of a template node. Each entry holds handlers bound
// by name ("Level_68.DragItem") and calls them, in order, from the relay's node when that
// pointer event reaches the node:
//     "relay": {"Down": "Level_68.TapX", "Drag": "Level_68.DragItem",
//               "EndDrag": ["Level_68.EndDragItem", "Level_68.Other"]}
// Entries: "Down", "Up", "Click", "Tap", "BeginDrag", "Drag", "EndDrag". "Click" is a press
// released over the node (even after the finger wandered, when nothing takes the drag);
// "Tap" is a click whose finger never went past the drag threshold: a drag is no tap, so a
// tap count bound to it does not count slides over a big picture. The short form
// "relay": "Class.Handler" fills "Down". An entry left empty does not take its event, so a
// press or drag goes on to a handler above (a scroll view); the three drag entries take
// drags together. The relay does not make its node hit by the raycast: the node needs a
// Graphic with raycast on (an image or a label). Disabling the relay stops its entries.
#pragma once
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"

namespace fw {

class PointerRelay : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEventFilter {
    FW_CLASS(PointerRelay)
public:
    BindingList down, up, click, tap, beginDrag, drag, endDrag;

    void Reflect(Reflector& r) override;

    // The event being relayed while its handlers run; afterwards a copy of the last one
    // (its node pointers cleared). Null before any event. Positions in screen pixels, y down.
    static const PointerEventData* Current();

    void OnPointerDown(PointerEventData& e) override { Relay(down, e); }
    void OnPointerUp(PointerEventData& e) override { Relay(up, e); }
    void OnPointerClick(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override { Relay(beginDrag, e); }
    void OnDrag(PointerEventData& e) override { Relay(drag, e); }
    void OnEndDrag(PointerEventData& e) override { Relay(endDrag, e); }
    bool WantsPointerEvent(PointerEventKind kind) const override;

private:
    void Relay(BindingList& list, PointerEventData& e);
};

}  // namespace fw
