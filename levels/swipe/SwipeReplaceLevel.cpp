#include "levels/swipe/SwipeReplaceLevel.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void SwipeReplaceLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Sum", Sum);
    r.field("Sum1", Sum1);
    r.field("direction", direction);
}

void SwipeReplaceLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Sum", &Sum},
                       {"Sum1", &Sum1}});
    if (direction.empty() || !Swipes::KnownDirection(direction))
        report.Problem("direction must be left, right, up or down, not '" + direction + "'");
}

void SwipeReplaceLevel::Start() { boolItem = false; }

fw::FrameNeed SwipeReplaceLevel::WantsFrame() const {
    return fw::FrameNeed::When(idiom::Live(this) && Swipes::Flag(direction));
}

void SwipeReplaceLevel::Update() {
    // The flag is cleared whenever it is seen, also once the level is solved.
    if (!idiom::Live(this) || !idiom::Consume(Swipes::Flag(direction)) || boolItem) return;
    boolItem = true;
    idiom::Replace(Sum, Sum1);
    HideHint();
    idiom::WinCheck();
}

// The levels that are this rule under their own name (their templates set the fields).
// A hot day and the puppy is shut in the car. A swipe down winds the window down. Every downward
// swipe is used up when seen; only the first one does anything.
FW_LEVEL(Level_112, SwipeReplaceLevel);
// The puppy waits outside the glass door. A swipe to the left slides the door open. Every leftward
// swipe is used up when seen; only the first one does anything.
FW_LEVEL(Level_149, SwipeReplaceLevel);
// Too dark to read. A swipe down pulls the lamp's cord and the light comes on. Every downward
// swipe is used up when seen; only the first one does anything.
FW_LEVEL(Level_157, SwipeReplaceLevel);
// The car is ready for school but the garage door is down. A swipe up lifts it. Every upward swipe
// is used up when seen; only the first one does anything.
FW_LEVEL(Level_169, SwipeReplaceLevel);
// The knight waits at the moat while the drawbridge is up. A swipe down lowers it. Every downward
// swipe is used up when seen; only the first one does anything.
FW_LEVEL(Level_170, SwipeReplaceLevel);

}  // namespace game
