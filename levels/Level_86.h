// Level_86: dinner for the panda. The bamboo dropped at its mouth swaps in the panda holding
// its meal; the tuft of grass is a decoy that always goes back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_86 : public Level {
    FW_CLASS(Level_86)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the bamboo, the mouth, the bamboo being eaten
    fw::Ref<fw::Node> Grass, ParentItem, ParentItem1;  // decoy, its drag and home parents
    fw::Vec2 v, v1;                              // defaults of Item and Grass
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void DragGrass();
    void EndDragGrass();
};

}  // namespace game
