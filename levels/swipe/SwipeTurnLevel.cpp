#include "levels/swipe/SwipeTurnLevel.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void SwipeTurnLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("hide", hide);
    r.field("show", show);
    r.field("direction", direction);
}

void SwipeTurnLevel::Validate(fw::ValidationReport& report) const {
    if (hide.empty()) report.Missing("hide");
    if (show.empty()) report.Missing("show");
    if (direction.empty() || !Swipes::KnownDirection(direction))
        report.Problem("direction must be left, right, up or down, not '" + direction + "'");
}

void SwipeTurnLevel::Start() { boolItem = false; }

fw::FrameNeed SwipeTurnLevel::WantsFrame() const {
    return fw::FrameNeed::When(!boolItem && idiom::Live(this) && Swipes::Flag(direction));
}

void SwipeTurnLevel::Update() {
    if (boolItem || !idiom::Live(this) || !idiom::Consume(Swipes::Flag(direction))) return;
    boolItem = true;
    for (auto& n : hide) idiom::Hide(n);
    for (auto& n : show) idiom::Show(n);
    HideHint();
    idiom::WinCheck();
}

// The levels that are this rule under their own name (their templates set the fields).
// A thief creeps past the security camera, which stares at the wrong wall. A swipe to the left
// turns the camera round onto the thief.
FW_LEVEL(Level_83, SwipeTurnLevel);
// The sign to the beach points the wrong way. A swipe to the right turns the signpost round.
FW_LEVEL(Level_87, SwipeTurnLevel);
// Something creaks in the dark attic, and the torch only lights the floor. A swipe up turns the
// beam to the rafters, where the ghost was hiding.
FW_LEVEL(Level_93, SwipeTurnLevel);
// The morning sun pours onto the vampire. A swipe down draws the curtain; the sunlight goes and
// the room turns cosy.
FW_LEVEL(Level_100, SwipeTurnLevel);
// A stormy night; the lighthouse beam sweeps the open sea while a ship steers for the rocks on the
// other side. A swipe to the left turns the beam onto the rocks.
FW_LEVEL(Level_113, SwipeTurnLevel);
// Lost in the woods at night, the torch lights only the trees on the left. A swipe to the right
// turns it onto the kitten hiding in the bushes.
FW_LEVEL(Level_116, SwipeTurnLevel);
// The page of the picture book is stuck on the last sad picture. A swipe to the left turns the
// page.
FW_LEVEL(Level_290, SwipeTurnLevel);

}  // namespace game
