// Level_261: a ladybird sits in the rain. The maple leaf, tipped while carried, held over her
// stays there as a little umbrella. The feather and the blossom are decoys; tapping the cloud
// only shifts the rain.
#pragma once
#include "core/Level.h"

namespace game {

class Level_261 : public Level {
    FW_CLASS(Level_261)
public:
    fw::Ref<fw::Node> Item, Pos, Obj;            // the leaf, the spot over her, the dry ladybird
    fw::Ref<fw::Node> Item1, Item2;              // decoys
    fw::Ref<fw::Node> ParentItem, ParentItem1, ParentItem2;  // drag parent, homes
    fw::Ref<fw::Node> Obj1, Obj2;                // the two pictures of the rain
    fw::ClipPtr audioClip;                       // the cloud's rumble
    fw::Vec2 v, v1, v2;                          // defaults of Item, Item1, Item2
    int k = 0;                                   // taps on the cloud
    bool boolItem = false;

    // The leaf is carried tipped, degrees.
    static constexpr float kCarryAngle = -75.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDragItem();
    void DragItem1();
    void EndDragItem1();
    void DragItem2();
    void EndDragItem2();
    void TapObj();
};

}  // namespace game
