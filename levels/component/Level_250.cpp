// Level_250: a component of the template (the microphone's drop on the frog) reports the
// solving step; the script runs the win check. The spoon and the banana are decoys served by
// one handler pair (kept in front while dragged, back to their places by name), and a tap on
// the stage curtain opens or closes it.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_250 : public Level {
    FW_CLASS(Level_250)
public:
    // Local z of a decoy while it is dragged, parent units.
    static constexpr float kDragZ = 6.f;

    fw::Ref<fw::Node> objDrag1, objDrag2;          // decoys
    fw::Ref<fw::Node> curtainOpen, curtainClose;   // the curtain's two pictures
    fw::ClipPtr audioClip;                         // the curtain's sound
    bool isCurtainClose = false;                   // the curtain is drawn

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.field("curtainOpen", curtainOpen);
        r.field("curtainClose", curtainClose);
        r.field("audioClip", audioClip);
        r.field("isCurtainClose", isCurtainClose);
        r.handler("DragItem", &Level_250::DragItem);
        r.handler("EndDrag", &Level_250::EndDrag);
        r.handler("TapCurtain", &Level_250::TapCurtain);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag1", &objDrag1},
                           {"objDrag2", &objDrag2},
                           {"curtainOpen", &curtainOpen},
                           {"curtainClose", &curtainClose}});
    }

    void Start() override { homes_.Add({objDrag1, objDrag2}); }

    void OnUpdate() override {
        Level::OnUpdate();
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void DragItem(fw::Node* node) { idiom::LiftFollowAt(node, kDragZ); }

    void EndDrag(fw::Node* node) { idiom::LiftMiss(node, homes_); }

    void TapCurtain() {
        idiom::PlayClip(audioClip);
        // The two pictures are one curtain: showing one of them puts the other away.
        if (isCurtainClose) idiom::Replace(curtainClose, curtainOpen);
        else idiom::Replace(curtainOpen, curtainClose);
        isCurtainClose = !isCurtainClose;
    }

private:
    idiom::Homes homes_;
};

FW_REGISTER(Level_250);

}  // namespace game
