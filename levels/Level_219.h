// Level_219: the child got the coffee and Dad the glass of milk. Dropping either drink onto
// the other makes them trade places and solves the level; a drop elsewhere sends only the
// dragged drink home.
#pragma once
#include "core/Level.h"

namespace game {

class Level_219 : public Level {
    FW_CLASS(Level_219)
public:
    fw::Ref<fw::Node> Paint1, Paint2;
    fw::Ref<fw::Node> ParentObj_1, ParentObj_2;   // home parent, drag parent
    fw::Vec2 v1, v2;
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
