// Level_41: the patient is a ladybird far too small for the doctor's needle. Spread two
// fingers on the bed to blow her up (at twice her size the zoom stops); after that the
// syringe can be brought over. Dropping the syringe before the zoom only fails.
#include "core/Flags.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace fw {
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

    Level_41() {
        scale_factor = idiom::kPinchStep;
        MAXSCALE = idiom::kPinchMaxScale;
        MIN_SCALE = idiom::kPinchMinScale;
        prevPos = {0, 0, 0};
    }

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("parentObject", parentObject);
        r.field("Shyringe", Shyringe);
        r.handler("Drag", &Level_41::Drag);
        r.handler("Exit", &Level_41::Exit);
        r.handler("DragApple", &Level_41::DragApple);
        r.handler("EndDrag", &Level_41::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"parentObject", &parentObject},
                           {"Shyringe", &Shyringe}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Shyringe);
        flags::Level_41::ClearAtStart();
        _bool = _bool1 = false;
        audioSource = idiom::LevelAudio(this);
    }

    void Update() override {
        if (!_bool || _bool1 || !idiom::Live(this)) return;
        if (idiom::PinchDirection() <= 0) return;
        idiom::PlayLevelAudio(audioSource, true);
        if (idiom::PinchScale(parentObject, 1, scale_factor, MIN_SCALE, MAXSCALE) >=
            idiom::kPinchGrowThreshold)
            _bool1 = true;
    }

    void Drag() { _bool = true; }

    void Exit() { _bool = false; }

    void DragApple() {
        if (_boolItem) return;
        idiom::Follow(Shyringe);
    }

    void EndDrag() {
        if (_boolItem) return;
        idiom::SnapBack(Shyringe, v);
        if (!_bool1) {
            idiom::PlayFail();
            return;
        }
        _boolItem = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_41);

}  // namespace game
