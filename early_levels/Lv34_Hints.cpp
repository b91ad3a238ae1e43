/*
 * Each physics step while the hint is on, the pointer picks its target afresh from Lv34_Drag's
 * static flags and moves one step closer, so a fish eaten midway redirects it at once. _boolItem
 * separates the first placement from later travel. The hint-off request is handled last and also
 * clears GamePlay::_boolHint.
 */
#include "early_levels/Lv34_Hints.h"

#include "idioms/Idioms.h"
#include "core/Flags.h"
#include "early_levels/Lv21_Target.h"
#include "early_levels/Lv34_Drag.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv34_Hints);

void Lv34_Hints::Reflect(fw::Reflector& r) {
    r.field("speed", speed);
    r.field("Fish", Fish);
    r.field("Target", Target);
    r.field("Fish1", Fish1);
    r.field("Fish2", Fish2);
    r.field("Fish3", Fish3);
    r.field("Fish4", Fish4);
    r.field("Rod", Rod);
    r.field("Hint", Hint);
}

void Lv34_Hints::Validate(fw::ValidationReport& report) const {
    // Target is not required here because FixedUpdate assigns it before each use.
    idiom::Need(report, {{"Fish", &Fish}, {"Fish1", &Fish1}, {"Fish2", &Fish2}, {"Fish3", &Fish3},
                         {"Fish4", &Fish4}, {"Rod", &Rod}, {"Hint", &Hint}});
    if (speed < 0) report.Problem("speed must not be negative");
}

void Lv34_Hints::Start() {
    flags::Lv34_Hints::ClearAtStart();
    _boolItem = false;
}

// Order matters, not the number eaten: with Fish1 and Fish3 eaten the result is 2, and after Fish2
// it jumps to 4.
int Lv34_Hints::NextTarget(bool f1, bool f2, bool f3, bool f4) {
    if (!f1) return 1;
    if (!f2) return 2;
    if (!f3) return 3;
    if (!f4) return 4;
    return 0;   // the rod
}


// Mirrors the two conditions in FixedUpdate; a new one there must be added here too, or its step
// may not run.
fw::FrameNeed Lv34_Hints::WantsFrame() const { return fw::FrameNeed::When((flags::GamePlay::_boolHint && Fish) || _boolHintOff); }

void Lv34_Hints::FixedUpdate() {
    if (flags::GamePlay::_boolHint && Fish) {
        if (!_boolItem) {
            node()->SetPosition(Fish->Position());
            _boolItem = true;
        }
        idiom::Show(Hint.get());
        // Rod sits at index 0 to match NextTarget's 0 for all eaten.
        fw::Node* targets[] = {Rod.get(), Fish1.get(), Fish2.get(), Fish3.get(), Fish4.get()};
        Target = targets[NextTarget(Lv34_Drag::_boolFish1, Lv34_Drag::_boolFish2,
                                    Lv34_Drag::_boolFish3, Lv34_Drag::_boolFish4)];
        if (Target) {
            const fw::Vec2 at = node()->Position().xy(), to = Target->Position().xy();
            // At a distance of 0.3 the pointer moves on; at 0.15 it returns to the fish's current
            // position.
            if ((to - at).Length() >= kArrive) {
                const fw::Vec2 p = Lv21_Target::Chase(at, to, speed, fw::Time::fixedDeltaTime);
                node()->SetPosition({p.x, p.y, 0});
            } else {
                node()->SetPosition(Fish->Position());
            }
        }
    }
    // Placed after the block that shows Hint, so if both flags are up in one step the hint ends
    // hidden. Clearing _boolHint keeps the next step from showing it again.
    if (_boolHintOff) {
        flags::GamePlay::_boolHint = false;
        idiom::Hide(Hint.get());
        _boolHintOff = false;
    }
}

}  // namespace game
