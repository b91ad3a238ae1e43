/*
 * Answers a step report by hiding `before`, in the capture copy too, while the win check is kept
 * for the level being played.
 */
#include "levels/Level_101.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_101);

void Level_101::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
}

void Level_101::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before}});
}

void Level_101::OnUpdate() {
    idiom::Hide(before);
    if (idiom::Live(this)) idiom::WinCheck();
}

}  // namespace game
