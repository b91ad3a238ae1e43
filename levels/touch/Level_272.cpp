// Level_272: the pumpkin is far too small for the giant pumpkin show. Spreading two fingers on
// it (the ZoomOut component on the level's node, which wins by itself at twice the size) makes
// it grow; its shadow on the straw (`obj`) grows along while the fingers work, with a swoosh
// once per press. The teapot is a decoy and always goes back to its place.
#include "behaviours/Zoom.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_272 : public Level {
    FW_CLASS(Level_272)
public:
    fw::Ref<fw::Node> obj;        // follows the scale of the zoomed node while spread
    fw::Ref<fw::Node> objDrag;    // the decoy
    fw::ClipPtr audioClip;        // played once per press
    bool isAudio = false;
    fw::Vec2 posDefault;          // objDrag's default position

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("obj", obj);
        r.field("objDrag", objDrag);
        r.field("audioClip", audioClip);
        r.handler("Drag", &Level_272::Drag);
        r.handler("EndDrag", &Level_272::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"obj", &obj}});
        idiom::NeedFor(report, idiom::BoundHandlers(this), "EndDrag", {{"objDrag", &objDrag}});
    }

    void Start() override {
        Level::Start();
        posDefault = idiom::DefaultPosition(objDrag);
    }

    void Update() override {
        if (!idiom::Live(this)) return;
        auto* zoom = node()->GetComponent<ZoomOut>();
        if (!idiom::PressSound(PinchZoomBase::Pressed(zoom), isAudio, audioClip)) return;
        if (zoom->parentObject) obj->localScale = zoom->parentObject->localScale;
    }

    void OnUpdate() override {
        Level::OnUpdate();
        DOWin();
    }

    void Drag() { idiom::DragFollowLocalZ(objDrag); }

    void EndDrag() { idiom::Miss(objDrag, posDefault); }
};

FW_REGISTER(Level_272);

}  // namespace game
