// Level_294: shake the object with three taps, each harder and with its own sound; the third
// brings Obj out and solves the level. A tool nearby can be dragged about, but it always
// goes back home. Nothing answers once solved.
#pragma once
#include "core/Level.h"

namespace game {

class Level_294 : public Level {
    FW_CLASS(Level_294)
public:
    fw::Ref<fw::Node> Item;                      // the tapped and shaken object
    fw::Ref<fw::Node> Obj;                       // what the third shake brings out
    fw::Ref<fw::Node> Item1;                     // decoy
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // the decoy's drag parent and home parent
    fw::ClipPtr audioClip;                       // played on every tap
    fw::Vec2 v1;                                 // the decoy's default position
    bool done = false;
    int k = 0;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void TapItem();
    void DragItem1();
    void EndDragItem1();
};

}  // namespace game
