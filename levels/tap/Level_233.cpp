// Level_233: three taps on the item, each with its sound and a ±3 degree rock; the third
// swaps objBefore for objAfter and solves the level. The curtain opens and shuts for
// nothing, and two objects can be dragged about but always snap back.
#include "levels/tap/TapLevel.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_233 : public TapLevel {
    FW_CLASS(Level_233)
public:
    fw::Ref<fw::Node> item;                        // the tapped item
    fw::Ref<fw::Node> objBefore, objAfter;         // swapped by the third tap
    fw::Ref<fw::Node> curtainOpen, curtainClose;   // the curtain's two pictures
    fw::ClipPtr audioClip, audioClipCurtain;
    bool isCurtainClose = true;
    int k = 0;

    // The rock of every tap, degrees; taps that solve the level.
    static constexpr float kShake = 3;
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override {
        TapLevel::Reflect(r);
        r.field("item", item);
        r.field("objBefore", objBefore);
        r.field("objAfter", objAfter);
        r.field("curtainOpen", curtainOpen);
        r.field("curtainClose", curtainClose);
        r.field("audioClip", audioClip);
        r.field("audioClipCurtain", audioClipCurtain);
        r.field("isCurtainClose", isCurtainClose);
        r.handler("Tap", &Level_233::Tap);
        r.handler("TapCurtain", &Level_233::TapCurtain);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"item", &item},
                           {"objBefore", &objBefore},
                           {"objAfter", &objAfter},
                           {"curtainOpen", &curtainOpen},
                           {"curtainClose", &curtainClose}});
    }

    void Tap() {
        if (k >= kTaps) return;
        ++k;
        idiom::PlayClip(audioClip);
        idiom::Shake(item, kShake);
        if (k == kTaps) {
            idiom::Replace(objBefore, objAfter);
            HideHint();
            idiom::WinCheck();
        }
    }

    void TapCurtain() {
        idiom::PlayClip(audioClipCurtain);
        // One picture of the curtain at a time.
        if (isCurtainClose) idiom::Replace(curtainClose, curtainOpen);
        else idiom::Replace(curtainOpen, curtainClose);
        isCurtainClose = !isCurtainClose;
    }
};

FW_REGISTER(Level_233);

}  // namespace game
