// ScrollRect (scroll view): drags its content inside its viewport (the node's own rectangle
// when no viewport is set; a Mask is added to the viewport so the content is clipped).
// movementType, stored as its number: 0 Unrestricted, 1 Elastic (springs back after
// elasticity seconds), 2 Clamped. After a drag the content glides on (inertia) and slows by
// decelerationRate per second. The mouse wheel scrolls scrollSensitivity canvas units a notch.
// normalizedPosition: x 0 = left edge .. 1 = right edge, y 0 = bottom .. 1 = top.
// Positions and velocity are in the content parent's local canvas units.
// Template shorthand: "scroll": "View/Content" (the content path), or "scroll": {...}.
#pragma once
#include <functional>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace fw {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    FW_CLASS(ScrollRect)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;           // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;   // velocity kept after one second
    float scrollSensitivity = 80;      // canvas units per wheel notch

    Vec2 velocity{0, 0};               // canvas units per second

    // Called with the normalized position whenever the content moved.
    std::vector<std::function<void(Vec2)>> onValueChanged;

    void Reflect(Reflector& r) override;
    void Validate(ValidationReport& report) const override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Full rate while dragged, gliding or springing back.
    FrameNeed WantsFrame() const override;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e, float amount) override;

    // Scroll position (see above), each axis 0..1.
    Vec2 NormalizedPosition() const;
    // Moves the content to a scroll position along the axes that scroll; clamped to 0..1.
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    // One axis of SetNormalizedPosition (0..1).
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    // Stops the glide.
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging_; }
    // The viewport's rectangle (the viewport, or this node's own).
    RectTransform* Viewport() const;
    // Scrolls (clamped) so the target's rectangle is inside the viewport.
    void ScrollTo(RectTransform* target);

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds(bool padToView) const;
    Vec2 CalculateOffset(Vec2 delta) const;
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 p);
    Vec2 ScreenToContentParent(Vec2 screenPx) const;
    void NotifyChanged();

    bool dragging_ = false;
    Vec2 pointerStart_{0, 0};
    Vec2 contentStart_{0, 0};
    Vec2 prevPosition_{0, 0};
    bool hasPrev_ = false;
};

}  // namespace fw
