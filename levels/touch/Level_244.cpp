// Level_244: the hedge has grown so wild it hides the garden gnome. Pinching the hedge small
// (the ZoomIn component on the level's node, which wins by itself at half size) trims it;
// its shadow on the lawn (`bush`) shrinks along with it while the fingers work, and the
// shears snip once per press.
#include "behaviours/Zoom.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_244 : public Level {
    FW_CLASS(Level_244)
public:
    fw::Ref<fw::Node> bush;   // follows the scale of the zoomed node while pinched
    fw::ClipPtr audioClip;    // played once per press
    bool isAudio = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("bush", bush);
        r.field("audioClip", audioClip);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"bush", &bush}});
    }

    void Update() override {
        if (!idiom::Live(this)) return;
        auto* zoom = node()->GetComponent<ZoomIn>();
        if (!zoom) return;
        if (!zoom->_bool) {
            isAudio = false;
            return;
        }
        if (zoom->parentObject) bush->localScale = zoom->parentObject->localScale;
        if (isAudio) return;
        isAudio = true;
        idiom::PlayClip(audioClip);
    }

    void OnUpdate() override { Level::OnUpdate(); }
};

FW_REGISTER(Level_244);

}  // namespace game
