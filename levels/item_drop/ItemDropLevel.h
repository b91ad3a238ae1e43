// ItemDropLevel: the item style at its plainest, its rule read from the template. `Item`
// follows the finger; dropped within `radius` of `Pos` (world units, 0.86 unless the
// template says otherwise; with `away` set, dropped at least that far from it) it gives way
// to `Item1` (when there is one) and the level is solved, dropped anywhere else it goes back with the fail sound.
// The template may also say:
// - `carryEuler`: the item's local angles while carried (x, y, z degrees), set back to
//   upright when it goes back; `carryParent`: its parent while carried, `itemHome` its
//   parent again once let go;
// - `stays`: on the win the item stays where it was dropped instead of hiding;
//   `hideOnWin`: further nodes hidden on the win; `showOnWin`: further nodes shown after
//   Item1;
// - `tipRadius`, `tipAngle`: while carried within tipRadius of `Pos` (world units) the item
//   tips to tipAngle (degrees about z), elsewhere it stands as it started but for z; a miss
//   leaves its angles as they are;
// - `whileHeld`: the drop test runs while the finger is still down, and the first drag
//   event that passes it solves the level; let go short of it, the item goes back;
// - `decoys`: nodes that follow the finger too, under `decoyParent` while dragged when it is
//   set, and always go back with the fail sound, under their entry of `decoyHomes` (else
//   `decoyHome`) when one is set. A template binds them as "Level_<n>.DragDecoy(i)" and
//   "Level_<n>.EndDragDecoy(i)"; a level of its own binds its handler names with a fixed
//   index: r.handler("DragCactus", &Self::DragDecoy, 0).
// A level of this rule needs no code unless it adds handlers of its own, or judges the drop
// by something else than the distance (it replaces `Landed`).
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
    std::vector<fw::Ref<fw::Node>> decoyHomes;  // per decoy, before decoyHome (optional)
    std::vector<float> carryEuler;        // the item's local angles while carried, degrees
    fw::Ref<fw::Node> carryParent, itemHome;  // the item's parent while carried, after (optional)
    bool away = false;                    // solved by a drop away from Pos, not on it
    bool stays = false;                   // the item stays in place on the win
    std::vector<fw::Ref<fw::Node>> hideOnWin;  // hidden on the win besides the item
    std::vector<fw::Ref<fw::Node>> showOnWin;  // shown on the win after Item1
    float tipRadius = 0, tipAngle = 0;    // tips near Pos: world units, degrees (0: never)
    bool whileHeld = false;               // judged during the drag, not at its end
    fw::Vec2 v;                           // Item's default position
    fw::Vec3 angles;                      // Item's local angles at the start
    float heldDistance = 0;               // with whileHeld: Item to Pos at the last drag event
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

protected:
    // Whether the item, where it is now, solves the level: by default its distance to Pos
    // passes the template's test.
    virtual bool Landed();

private:
    void Solve();
};

}  // namespace game
