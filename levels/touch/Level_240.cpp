// Level_240: a mosquito is biting the giraffe's head, far above the top of the picture. Two
// fingers pinching the giraffe (this level's own copy of the pinch zoom) shrink it down to
// half its size, bringing the head into view; a spread makes it taller again (up to twice
// its size) when the template allows it. The pinch itself wins nothing: slashing across the
// mosquito (the Swipe component on the level's node) reports the step that wins.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_240 : public Level {
    FW_CLASS(Level_240)
public:
    fw::Ref<fw::Node> parentObject;     // the node the pinch scales
    fw::Ref<fw::Node> objZoom;          // follows parentObject's scale while pressed
    fw::ClipPtr audioClip;              // played once per press
    bool isZoomOut = false;             // a spread may grow parentObject (up to 2)
    bool _bool = false;                 // the pinch area is pressed
    bool isAudio = false;
    float scale_factor = 0.07f, MAXSCALE = 6, MIN_SCALE = 0.5f;
    // Class-wide, as in the other pinch copies; cleared by the class constructor.
    static inline fw::Vec3 prevPos{0, 0, 0};

    Level_240() {
        scale_factor = idiom::kPinchStep;
        MAXSCALE = idiom::kPinchMaxScale;
        MIN_SCALE = idiom::kPinchMinScale;
        prevPos = {0, 0, 0};
    }

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("parentObject", parentObject);
        r.field("objZoom", objZoom);
        r.field("audioClip", audioClip);
        r.field("isZoomOut", isZoomOut);
        r.handler("Drag", &Level_240::Drag);
        r.handler("Exit", &Level_240::Exit);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"parentObject", &parentObject},
                           {"objZoom", &objZoom}});
    }

    void Update() override {
        if (!_bool || !idiom::Live(this)) return;
        const int dir = idiom::PinchDirection();
        fw::Vec3& s = parentObject->localScale;
        const float z = s.z;
        if (dir < 0) {
            if (idiom::PinchScale(parentObject, dir, scale_factor, MIN_SCALE, MAXSCALE) <=
                idiom::kPinchShrinkThreshold)
                s = {idiom::kPinchShrinkThreshold, idiom::kPinchShrinkThreshold, z};
        } else if (dir > 0 && isZoomOut) {
            if (idiom::PinchScale(parentObject, dir, scale_factor, MIN_SCALE, MAXSCALE) >=
                idiom::kPinchGrowThreshold)
                s = {idiom::kPinchGrowThreshold, idiom::kPinchGrowThreshold, z};
        }
        objZoom->localScale = parentObject->localScale;
    }

    // The pinch works only while the pinch area is pressed.
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(_bool); }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::WinCheck();
    }

    void Drag() {
        _bool = true;
        if (!isAudio) {
            isAudio = true;
            idiom::PlayClip(audioClip);
        }
    }

    void Exit() {
        _bool = false;
        isAudio = false;
    }
};

FW_REGISTER(Level_240);

}  // namespace game
