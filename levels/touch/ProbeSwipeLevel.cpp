#include "levels/touch/ProbeSwipeLevel.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"

namespace game {

void ProbeSwipeLevel::Reflect(fw::Reflector& r) {
    TouchLevel::Reflect(r);
    r.field("probes", probes);
    r.field("directions", directions);
    r.field("hide", hide);
    r.field("turn", turn);
    r.field("hideHint", hideHint);
}

void ProbeSwipeLevel::Validate(fw::ValidationReport& report) const {
    if (probes.empty() || probes.size() != directions.size())
        report.Problem("probes and directions must be non-empty lists of one length");
    for (const std::string& d : directions)
        if (d != "left" && d != "right" && d != "up" && d != "down")
            report.Problem("directions: '" + d + "' is not left, right, up or down");
    for (const auto& p : probes)
        if (!p) report.Problem("probes: a probe is missing");
}

fw::FrameNeed ProbeSwipeLevel::WantsFrame() const {
    const Swipe* swipe = node()->GetComponent<Swipe>();
    return fw::FrameNeed::When(swipe && swipe->enabled() &&
                               (swipe->SwipeLeft() || swipe->SwipeRight() || swipe->SwipeUp() || swipe->SwipeDown()));
}

void ProbeSwipeLevel::Update() {
    if (!idiom::Live(this)) return;
    OnUpdate();
}

void ProbeSwipeLevel::OnUpdate() {
    Level::OnUpdate();
    if (!idiom::Live(this)) return;
    auto* swipe = node()->GetComponent<Swipe>();
    if (!swipe || !swipe->enabled()) return;
    if (fw::Input::touchCount() > 1) return;   // two fingers pinch; they do not stroke
    bool won = false;
    for (size_t i = 0; i < probes.size() && i < directions.size() && !won; ++i) {
        const std::string& d = directions[i];
        const bool dir = d == "left" ? swipe->SwipeLeft() : d == "right" ? swipe->SwipeRight()
                         : d == "up" ? swipe->SwipeUp() : swipe->SwipeDown();
        won = dir && probes[i] && probes[i]->enabled() &&
              idiom::ProbeAt(probes[i], node(), swipe->pressPx);
    }
    if (!won) return;
    if (hideHint) HideHint();
    for (const auto& p : probes) {
        if (!p) continue;
        if (turn) {
            p->SetEnabled(false);
            p->node()->localScale = {-1, 1, 1};
        } else {
            idiom::Hide(p->node());
        }
    }
    swipe->SetEnabled(false);
    for (const auto& n : hide) idiom::Hide(n);
    idiom::WinCheck();
}

// The levels that are this rule under their own name (their templates set the fields).
// The camper is zipped into the tent: a finger moving down along the zip opens it. Wiping the
// leaves off the roof changes nothing.
FW_LEVEL(Level_132, ProbeSwipeLevel);
// The phone is locked and Mom's message waits: a finger sliding right over the lock's knob
// unlocks it.
FW_LEVEL(Level_152, ProbeSwipeLevel);
// The lift's doors are shut: a finger sliding right over the right door or left over the left
// door opens them.
FW_LEVEL(Level_153, ProbeSwipeLevel);
// The duckling swims the wrong way while its mother paddles off to the right: a finger sliding
// right over the duckling turns it round.
FW_LEVEL(Level_175, ProbeSwipeLevel);

}  // namespace game
