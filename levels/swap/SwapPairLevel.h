// SwapPairLevel: the swap family's base for two things that trade places, `objDrag1` and
// `objDrag2`. Each is dragged by its own handlers (DragItem1 / EndDragItem1, DragItem2 /
// EndDragItem2: one body each, bound with a fixed index) and its local (x, y) at the start
// is kept as its default. A rule on it says what a drag and a release of either one do.
#pragma once
#include "core/Level.h"

namespace game {

class SwapPairLevel : public Level {
public:
    fw::Ref<fw::Node> objDrag1, objDrag2;
    fw::Vec2 posDefault1, posDefault2;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    // Object `which` (1 or 2): its drag, and its release.
    virtual void DragItem(int which) = 0;
    virtual void EndDragItem(int which) = 0;

protected:
    fw::Node* Dragged(int which) const { return which == 1 ? objDrag1.get() : objDrag2.get(); }
    fw::Node* Other(int which) const { return Dragged(3 - which); }
    fw::Vec2 Default(int which) const { return which == 1 ? posDefault1 : posDefault2; }
};

}  // namespace game
