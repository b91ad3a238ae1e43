/*
 * A step report changes the picture and then wins the level; TapVibrate stands apart and only
 * plays a clip and shakes the tapped node.
 */
#include "levels/Level_253.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_253);

namespace {
// The buzz: a shake of +-1 degree, three times.
constexpr float kVibrateDegrees = 1.f;
}  // namespace

void Level_253::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objBefore", objBefore);
    r.field("objAfter", objAfter);
    r.field("audioClip", audioClip);
    r.handler("TapVibrate", &Level_253::TapVibrate);
}

void Level_253::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objBefore", &objBefore}, {"objAfter", &objAfter}});
}

void Level_253::OnUpdate() {
    Level::OnUpdate();
    // Runs on each report, before the win, so objAfter is already in place when the level ends.
    // Only the win depends on the level being live.
    idiom::Replace(objBefore, objAfter);
    if (idiom::Live(this)) DOWin();
}

void Level_253::TapVibrate(fw::Node* node) {
    idiom::PlayClip(audioClip);
    idiom::Shake(node, kVibrateDegrees);
}

}  // namespace game
