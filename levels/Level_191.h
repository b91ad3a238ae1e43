// Level_191: an egg has rolled out of the nest. Dropped back into the nest it is safe.
#pragma once
#include "core/Level.h"

namespace game {

class Level_191 : public Level {
    FW_CLASS(Level_191)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the egg, the nest, the egg in the nest
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
