// ItemDropLevel: the item style at its plainest, its rule read from the template. `Item`
// follows the finger; dropped within `radius` of `Pos` (world units, 0.86 unless the
// template says otherwise) it gives way to `Item1` and the level is solved, dropped anywhere
// else it goes back with the fail sound. Optional decoys (`decoys`) follow the finger too,
// under `decoyParent` while dragged when it is set, and always go back with the fail sound,
// under `decoyHome` when it is set; a level binds its own handler names to a decoy with a
// fixed index: r.handler("DragCactus", &Self::DragDecoy, 0). A level of this rule needs no
// code unless it adds handlers of its own.
#pragma once
#include <vector>

#include "core/Level.h"

namespace game {

class ItemDropLevel : public Level {
public:
    fw::Ref<fw::Node> Item, Pos, Item1;   // the dragged item, its target, the item in place
    float radius;                         // reach of the target, world units
    std::vector<fw::Ref<fw::Node>> decoys;
    fw::Ref<fw::Node> decoyParent, decoyHome;  // a decoy's drag parent and home (optional)
    fw::Vec2 v;                           // Item's default position
    std::vector<fw::Vec2> decoyDefaults;  // the decoys' default positions
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    // Decoy i of `decoys`: its drag, and its release (always a miss).
    void DragDecoy(int i);
    void EndDragDecoy(int i);

    ItemDropLevel();
};

}  // namespace game
