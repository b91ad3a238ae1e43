// Level_297: a little bird is caught by a kite string tied to the fence. A slide across the
// string (a node tagged "link") cuts it and the bird flies off. The scissors and the saw
// are decoys: while either is held the string cannot be cut, and they go back when let go.
#pragma once
#include "core/Level.h"

namespace fw {
class AudioSource;
class Collider2D;
}

namespace game {

class Level_297 : public Level {
    FW_CLASS(Level_297)
public:
    fw::Ref<fw::Node> Cord, Cord1;                   // the tangled string, its cut ends
    fw::Ref<fw::Node> Item1, Item2;                  // decoys: the scissors, the saw
    fw::Ref<fw::Node> ParentItem, ParentItem1;       // drag parent, home parent of Item1
    fw::Ref<fw::Collider2D> colliders;               // the string's link, off while a decoy is held
    fw::Vec2 v1, v2;                                 // default positions of Item1 and Item2
    bool boolItem = false;                           // cut
    bool boolItem1 = false;                          // a decoy is being dragged
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;

    void DragItem1();
    void EndDragItem1();
    void DragItem2();
    void EndDragItem2();

private:
    void Hold(bool held);
};

}  // namespace game
