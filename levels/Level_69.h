// Level_69: the little dragon has lost its fire. A chili pepper, tipped over its mouth while
// dragged, brings the flame back; the pepper always goes back to its plate afterwards. The
// two trays and the two glasses on the table are decoys.
#pragma once
#include "core/Level.h"

namespace game {

class Level_69 : public Level {
    FW_CLASS(Level_69)
public:
    fw::Ref<fw::Node> Pepper, Pos, Mc1, Mc2;     // dragged pepper, the mouth, dragon before/after
    fw::Ref<fw::Node> TrayLeft, TrayRight, Table;             // decoys and their home parent
    fw::Ref<fw::Node> GlassLeft, GlassRight, ParentGlass;     // decoys and their home parent
    fw::Ref<fw::Node> ParentItem;                // drag parent of the decoys
    fw::Vec2 v, v1, v2, v3, v4;                  // defaults: pepper, trays, glasses
    fw::Vec3 angles;                             // the pepper's stored local angles
    bool boolItem = false;

    // Reach of the mouth, world units.
    static constexpr float kRadius = 0.68f;
    // The pepper tips over while dragged, degrees.
    static constexpr float kPourAngle = 120.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
    void DragTrayLeft();
    void EndDragTrayLeft();
    void DragTrayRight();
    void EndDragTrayRight();
    void DragGlassLeft();
    void EndDragGlassLeft();
    void DragGlassRight();
    void EndDragGlassRight();

private:
    void DragDecoy(fw::Node* n);
    void EndDragDecoy(fw::Node* n, fw::Node* home, fw::Vec2 def);
};

}  // namespace game
