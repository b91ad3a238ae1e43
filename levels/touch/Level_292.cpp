// Level_292: the seed has to grow into a tree; spreading two fingers on the sprout (the ZoomOut
// component on the level's node, which wins by itself at twice the size) makes it grow, with a
// swoosh once per press.
#include "behaviours/Zoom.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_292 : public Level {
    FW_CLASS(Level_292)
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

    void OnUpdate() override {
        Level::OnUpdate();
        DOWin();
    }
};

FW_REGISTER(Level_292);

}  // namespace game
