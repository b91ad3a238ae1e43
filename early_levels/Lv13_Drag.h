// Lv13_Drag: level 13's brush, which must be dipped before it paints. Dragged, it turns to
// Rotion and follows the finger (with its own sound while it is over the rectangle of
// topLeftPivot / bottomRightPivot); touching something tagged "paint" loads it (its picture
// becomes Spr and the hint moves on); touching something tagged "other" while loaded paints
// it (Picture1 gives way to Piture2, the ending flags rise, Obj1 gives way to Obj2 0.8 s
// later) and leaves the brush resting at kRest. Let go any earlier and it goes back to its
// start; let go loaded but short of the target and the hint moves on to its last step.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/tween/Tween.h"

namespace fw {
class AudioSource;
class Image;
}  // namespace fw

namespace game {

class Lv13_Drag : public fw::Component {
    FW_CLASS(Lv13_Drag)
public:
    // Where the brush rests after painting, local units.
    static constexpr fw::Vec3 kRest{94, -83, 0};
    // Seconds before Obj1 gives way to Obj2 after painting.
    static constexpr float kAfterSeconds = 0.8f;

    fw::Ref<fw::Node> Obj;                  // the brush
    fw::Ref<fw::Node> Picture1, Piture2;    // the target before and after painting
    fw::Ref<fw::Node> Obj1, Obj2;           // swapped a little later
    fw::Sprite Spr;                         // the loaded brush
    fw::Vec3 Rotion;                        // local angles while dragged
    float t = 0.2f;                         // seconds of that turn
    fw::Ref<fw::Node> topLeftPivot, bottomRightPivot;   // where the brush sounds
    fw::Ref<fw::Image> imag;                // kept: the brush's image
    fw::Vec3 v;                             // kept: the brush's local position at start
    fw::Vec3 v1;                            // kept: its local angles at start
    fw::Ref<fw::AudioSource> audioSource;   // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;

    void DragItem();
    void EndDragItem();
    void ExitDrag();

    // Whether a local position lies in the pivots' rectangle (edges included).
    bool OverPivots(fw::Vec3 local) const;

private:
    fw::Routine DelayItem();

    bool _boolItem1 = false;   // loaded with paint
    bool _boolItem2 = false;   // painted: done
    fw::TweenHandle turn_;     // the last turn started by a drag event
};

}  // namespace game
