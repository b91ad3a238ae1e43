// PairTradeLevel: two things sit in each other's place. Dropping either onto the other makes
// them trade places and solves the level; a drop elsewhere sends only the dragged one home,
// with the fail sound. Levels of this rule are subclasses that give the class name and add
// their decoys where they have some.
#pragma once
#include "core/Level.h"

namespace game {

class PairTradeLevel : public Level {
public:
    fw::Ref<fw::Node> Paint1, Paint2;
    fw::Ref<fw::Node> ParentObj_1, ParentObj_2;   // home parent, drag parent
    fw::Vec2 v1, v2;                              // their defaults
    bool boolItem = false;

    // Reach of the other one, world units.
    static constexpr float kRadius = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragPaint1();
    void EndDragPaint1();
    void DragPaint2();
    void EndDragPaint2();

private:
    void Drop(fw::Node* dragged, fw::Vec2 home);
};

}  // namespace game
