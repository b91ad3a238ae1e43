// Level_131: tap the object three times; each tap rocks it once, a degree harder each
// time, and the third takes it away and solves the level. A tool lying nearby can be
// dragged about (it shows another picture meanwhile) but always snaps back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_131 : public Level {
    FW_CLASS(Level_131)
public:
    fw::Ref<fw::Node> btn;                 // the tapped button
    fw::Ref<fw::Node> rect;                // what the taps rock
    fw::Ref<fw::Node> objDrag;             // decoy
    fw::Sprite imageDrag, imageNotDrag;    // the decoy's pictures while dragged and at rest
    fw::ClipPtr audioClip, audioClip1;     // both played on every tap
    fw::Vec2 v;                            // the decoy's default position
    int k = 0;

    // Taps that solve the level.
    static constexpr int kTaps = 3;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btn", btn);
        r.field("rect", rect);
        r.field("objDrag", objDrag);
        r.field("imageDrag", imageDrag);
        r.field("imageNotDrag", imageNotDrag);
        r.field("audioClip", audioClip);
        r.field("audioClip1", audioClip1);
        r.handler("Tap", &Level_131::Tap);
        r.handler("DragItem", &Level_131::DragItem);
        r.handler("EndDrag", &Level_131::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn},
                           {"rect", &rect},
                           {"objDrag", &objDrag}});
    }

    void Start() override {
        v = idiom::DefaultPosition(objDrag);
    }

    void Tap() {
        idiom::PlayClip(audioClip);
        HideHint();
        ++k;
        idiom::PlayClip(audioClip1);
        idiom::Shake(rect, static_cast<float>(k), 1);
        if (k == kTaps) {
            idiom::SetTappable(btn, false);
            idiom::Hide(btn);
            idiom::WinCheck();
        }
    }

    void DragItem() {
        idiom::SetPicture(objDrag, imageDrag);
        idiom::FollowZ(objDrag);
    }

    void EndDrag() {
        idiom::SetPicture(objDrag, imageNotDrag);
        idiom::Miss(objDrag, v);
    }
};

FW_REGISTER(Level_131);

}  // namespace game
