// Level_286: the ant is too small to read its note; spreading two fingers on it (the ZoomOut
// component on the level's node, which wins by itself at twice the size) magnifies it, with a
// swoosh once per press.
#include "behaviours/Zoom.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_286 : public Level {
    FW_CLASS(Level_286)
public:
    fw::ClipPtr audioClip;    // played once per press
    bool isAudio = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("audioClip", audioClip);
    }

    void Update() override {
        if (!idiom::Live(this)) return;
        idiom::PressSound(PinchZoomBase::Pressed(node()->GetComponent<ZoomOut>()), isAudio,
                          audioClip);
    }

    void OnUpdate() override { Level::OnUpdate(); }
};

FW_REGISTER(Level_286);

}  // namespace game
