// Level_41: the patient is a ladybird far too small for the doctor's needle. Spread two
// fingers on the bed to blow her up (at twice her size the zoom stops); after that the
// syringe can be brought over. Dropping the syringe before the zoom only fails.
#pragma once
#include "core/Flags.h"
#include "core/Level.h"

namespace fw {
class AudioSource;
}

namespace game {

class Level_41 : public Level, public flags::Level_41 {
    FW_CLASS(Level_41)
public:
    fw::Ref<fw::Node> parentObject;     // the node the spread scales
    fw::Ref<fw::Node> Shyringe;         // the syringe
    fw::Vec2 v;                         // default position of Shyringe
    bool _bool = false;                 // the pinch area is pressed
    bool _bool1 = false;                // zoomed in: the pinch has stopped
    float scale_factor = 0.07f, MAXSCALE = 6, MIN_SCALE = 0.5f;
    fw::Ref<fw::AudioSource> audioSource;
    // Class-wide, as in the other pinch copies: the done flag (cleared when first enabled)
    // prevPos: class-wide, cleared by the class constructor.
    static inline fw::Vec3 prevPos{0, 0, 0};

    Level_41();
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void Drag();
    void Exit();
    void DragApple();
    void EndDrag();
};

}  // namespace game
