// Level_285: the bananas hang on a rope high above the monkey. A slide across the rope (a
// node tagged "link") cuts it and the bunch drops. The scissors are a decoy: while they are
// held the rope cannot be cut at all, and they go back to the table when let go.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
class Collider2D;
}

namespace game {

class Level_285 : public Level {
    FW_CLASS(Level_285)
public:
    fw::Ref<fw::Node> Cord, Cord1;                   // the bananas on the rope, the cut rope
    fw::Ref<fw::Node> Item1;                         // decoy: the scissors
    fw::Ref<fw::Node> ParentItem, ParentItem1;       // drag parent, home parent of Item1
    fw::Ref<fw::Collider2D> colliders;               // the rope's link, off while Item1 is held
    fw::Vec2 v1;                                     // default position of Item1
    bool boolItem = false;                           // cut
    bool boolItem1 = false;                          // Item1 is being dragged
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;

    void DragItem1();
    void EndDragItem1();
};

}  // namespace game
