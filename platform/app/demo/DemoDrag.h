// DemoDrag: the draggable picture of the engine demo. It follows the finger while dragged
// and, when let go, settles into the drop zone if it was dropped on it (its trigger
// collider overlaps the zone, or the zone's collider lies under its centre); otherwise it
// snaps back to where it started. The status label tells what happened and a sound plays
// through the node's audio source.
#pragma once
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace fw {

class DemoDrag : public Component,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
    FW_CLASS(DemoDrag)
public:
    Ref<Node> zone;            // where it may be dropped
    Ref<Label> status;         // says what happened
    float snapSeconds = 0.3f;  // settle and snap-back time
    ClipPtr dropClip;          // played on the node's audio source when it lands in the zone
    ClipPtr missClip;          // played when it snaps back

    void Reflect(Reflector& r) override;
    void Validate(ValidationReport& report) const override;
    void Awake() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // True once it was dropped on the zone (until it is dragged again).
    bool InZone() const { return inZone_; }

private:
    Vec3 FingerLocal(Vec2 screenPx) const;
    void Say(const std::string& text);
    void Play(const ClipPtr& clip);

    Vec3 home_;
    Vec3 grab_;
    bool inZone_ = false;
};

}  // namespace fw
