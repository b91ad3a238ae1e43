// ReportWinLevel: the rule of the levels whose puzzle lives in the generic components of
// their template (a slash detector, a drag-to-target, a tap counter...). The script hears
// their step reports (OnUpdate) and on each, in this order: hides `before` and shows `after`
// (either may be unset; `after` needs `before`), turns off the pointer relay `lock` (the
// solved object takes no more drags), then runs the win check.
//
// Decoys (`decoys`) are served by DragDecoy / EndDragDecoy, which the template binds with the
// decoy's node as the argument (`"Drag": "Level_236.DragDecoy(Before/objDrag)"`): dragged, a
// decoy follows the finger (drawn on the lifted layer with `"decoyLift": true`; its drag hides
// the hint with `"decoyHideHint": true`); let go, it goes back with the fail sound to its
// default position, found by its name. While a decoy is held the level's slash detector
// (a Swipe on the root) is off: carrying a thing across the slashed object is no stroke.
// TapScenery is a press on a picture that takes the pointer and does nothing.
//
// Where the level's components win by themselves (a pinch zoom runs the win check) no report
// comes and the rule only serves the decoys.
//
// A level of this rule needs no code: its template sets the fields and its name is one
// FW_LEVEL line at the end of ReportWinLevel.cpp.
#pragma once
#include <vector>

#include "core/Level.h"
#include "idioms/Outcome.h"

namespace fw {
class PointerRelay;
}

namespace game {

class ReportWinLevel : public Level {
public:
    fw::Ref<fw::Node> before, after;   // hidden / shown at each step report (optional)
    fw::Ref<fw::PointerRelay> lock;    // turned off at each step report (optional)
    std::vector<fw::Ref<fw::Node>> decoys;
    bool decoyLift = false;            // a decoy is drawn on the lifted layer while dragged
    bool decoyHideHint = false;        // a decoy's drag hides the hint

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragDecoy(fw::Node* n);
    void EndDragDecoy(fw::Node* n);
    void TapScenery() {}

private:
    void HoldDecoy(bool held);
    idiom::Homes homes_;  // the decoys' default positions
};

}  // namespace game
