// ItemDropLevel: the item style at its plainest. `Item` follows the finger; dropped within
// `radius` of `Pos` it gives way to `Item1` and the level is solved, dropped anywhere else
// it goes back with the fail sound. Levels of this rule are thin subclasses that give the
// class name and, where the target's reach is not the common one, set `radius` in their
// constructor.
#pragma once
#include "core/Level.h"

namespace game {

class ItemDropLevel : public Level {
public:
    fw::Ref<fw::Node> Item, Pos, Item1;   // the dragged item, its target, the item in place
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();

protected:
    // Reach of the target, world units.
    float radius;

    ItemDropLevel();
};

}  // namespace game
