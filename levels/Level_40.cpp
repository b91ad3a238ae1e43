/*
 * Answers the step report by hiding the seat node and asking for the win check.
 */
#include "levels/Level_40.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_40);

void Level_40::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("seat", seat);
    r.handler("tap", &Level_40::tap);
}

void Level_40::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"seat", &seat}});
}

void Level_40::OnUpdate() {
    Level::OnUpdate();
    idiom::Hide(seat);
    // Only the win check depends on Live; the seat is hidden on each report regardless.
    if (idiom::Live(this)) idiom::WinCheck();
}

void Level_40::tap() {}

}  // namespace game
