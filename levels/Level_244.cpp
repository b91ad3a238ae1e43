/*
 * Update reads the ZoomIn component on the level's own node and, while its _bool is set, copies
 * the zoomed object's scale to the bush and plays the clip once.
 */
#include "levels/Level_244.h"

#include "behaviours/Zoom.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_244);

void Level_244::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("bush", bush);
    r.field("audioClip", audioClip);
}

void Level_244::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"bush", &bush}});
}

void Level_244::Update() {
    if (!idiom::Live(this)) return;
    auto* zoom = node()->GetComponent<ZoomIn>();
    if (!zoom) return;
    if (!zoom->_bool) {
        // Cleared whenever _bool is false, which is what lets the clip sound again at the next
        // press.
        isAudio = false;
        return;
    }
    if (zoom->parentObject) bush->localScale = zoom->parentObject->localScale;
    if (isAudio) return;
    isAudio = true;
    idiom::PlayClip(audioClip);
}

void Level_244::OnUpdate() { Level::OnUpdate(); }

}  // namespace game
