// Level_195: one apple left on the tree and a pie to bake. Picked and dropped in the basket,
// the apple is in; tapping the tree only shakes it, the apple holds on.
#pragma once
#include "core/Level.h"

namespace game {

class Level_195 : public Level {
    FW_CLASS(Level_195)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the apple, the basket, the apple in it
    fw::Ref<fw::Node> ParentItem, Sum;           // drag parent; the tree, the apple's home
    fw::ClipPtr basket;                          // the rustle of the shaken tree
    fw::Vec2 v;
    int k = 0;                                   // taps on the tree
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
    void TapItem();
};

}  // namespace game
