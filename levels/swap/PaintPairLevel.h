// PaintPairLevel: the swap family's base for two things that trade places by their template
// names `Paint1` and `Paint2`: carried under `ParentObj_2`, back under `ParentObj_1` once let
// go, their local (x, y) at the start kept as `v1` and `v2`. Each is dragged by its own
// handlers (DragPaint1 / EndDragPaint1, DragPaint2 / EndDragPaint2: one body each, bound with
// a fixed index); a rule on it says what a drag and a release of either one do.
#pragma once
#include "core/Level.h"

namespace game {

class PaintPairLevel : public Level {
public:
    fw::Ref<fw::Node> Paint1, Paint2;
    fw::Ref<fw::Node> ParentObj_1, ParentObj_2;   // home parent, drag parent
    fw::Vec2 v1, v2;                              // their defaults

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    // Paint `which` (1 or 2): its drag, and its release.
    virtual void DragPaint(int which) = 0;
    virtual void EndDragPaint(int which) = 0;

protected:
    fw::Node* Paint(int which) const { return which == 1 ? Paint1.get() : Paint2.get(); }
};

}  // namespace game
