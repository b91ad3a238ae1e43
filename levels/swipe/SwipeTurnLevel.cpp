#include "levels/swipe/SwipeTurnLevel.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void SwipeTurnLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Flashlight", Flashlight);
    r.field("Flashlight1", Flashlight1);
    r.field("show", show);
    r.field("direction", direction);
}

void SwipeTurnLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Flashlight", &Flashlight},
                       {"Flashlight1", &Flashlight1}});
    if (direction.empty() || !Swipes::KnownDirection(direction))
        report.Problem("direction must be left, right, up or down, not '" + direction + "'");
}

void SwipeTurnLevel::Start() { boolItem = false; }

void SwipeTurnLevel::Update() {
    if (boolItem || !idiom::Live(this) || !idiom::Consume(Swipes::Flag(direction))) return;
    boolItem = true;
    idiom::Hide(Flashlight);
    idiom::Show(Flashlight1);
    for (auto& n : show) idiom::Show(n);
    HideHint();
    idiom::WinCheck();
}

// The levels that are this rule under their own name (their templates set the fields).
// Something creaks in the dark attic, and the torch only lights the floor. A swipe up turns the
// beam to the rafters, where the ghost was hiding.
FW_LEVEL(Level_93, SwipeTurnLevel);
// A stormy night; the lighthouse beam sweeps the open sea while a ship steers for the rocks on the
// other side. A swipe to the left turns the beam onto the rocks.
FW_LEVEL(Level_113, SwipeTurnLevel);
// Lost in the woods at night, the torch lights only the trees on the left. A swipe to the right
// turns it onto the kitten hiding in the bushes.
FW_LEVEL(Level_116, SwipeTurnLevel);

}  // namespace game
