#include "levels/swipe/SwipeReportLevel.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

void SwipeReportLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("before", before);
    r.field("after", after);
    r.field("direction", direction);
}

void SwipeReportLevel::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"before", &before}, {"after", &after}});
    if (!Swipes::KnownDirection(direction))
        report.Problem("direction must be left, right, up, down or empty, not " + direction);
}

void SwipeReportLevel::Start() {
    isWin = false;
    done_ = false;
}

fw::FrameNeed SwipeReportLevel::WantsFrame() const {
    return fw::FrameNeed::When(!done_ && !isWin && idiom::Live(this) && Swipes::Flag(direction));
}

void SwipeReportLevel::Update() {
    if (done_ || isWin || !idiom::Live(this) || !idiom::Consume(Swipes::Flag(direction))) return;
    done_ = true;
    HideHint();
    idiom::Replace(before, after);
    idiom::Report(this);
}

void SwipeReportLevel::OnUpdate() {
    Level::OnUpdate();
    isWin = true;
    DOWin();
}

// The levels that are this rule under their own name (their templates set the fields).
// The grumpy cat wants stroking, not poking: a stroke across its fur makes it purr.
FW_LEVEL(Level_277, SwipeReportLevel);

}  // namespace game
