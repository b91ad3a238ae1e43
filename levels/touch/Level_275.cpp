// Level_275: the balloon has been blown up far too big; pinching it small (the ZoomIn component on
// the level's node, which wins by itself at half size) lets the air out, with a hiss once per
// press.
#include "behaviours/Zoom.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_275 : public Level {
    FW_CLASS(Level_275)
public:
    fw::ClipPtr audioClip;    // played once per press
    bool isAudio = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("audioClip", audioClip);
    }

    void Update() override {
        if (!idiom::Live(this)) return;
        idiom::PressSound(PinchZoomBase::Pressed(node()->GetComponent<ZoomIn>()), isAudio,
                          audioClip);
    }

    void OnUpdate() override {
        Level::OnUpdate();
        DOWin();
    }
};

FW_REGISTER(Level_275);

}  // namespace game
