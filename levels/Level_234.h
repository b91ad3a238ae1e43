// Level_234: a butterfly caught in a jar. Carried to any side of the jar it slips out at
// once and the level is won; let go inside, it flutters back. The lid is a decoy that
// always goes back on.
#pragma once
#include "core/Level.h"

namespace game {

class Level_234 : public Level {
    FW_CLASS(Level_234)
public:
    fw::Ref<fw::Node> objDrag;
    fw::Ref<fw::Node> rightPivot, topPivot, leftPivot, bottomPivot;  // the jar's walls
    fw::Ref<fw::Node> objDrag1;                                      // decoy: the lid
    fw::Vec2 posDefault, posDefault1;
    bool isWin = false;

    // How far inside a wall the butterfly already counts as out, parent units.
    static constexpr float kMargin = 25.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Drag();
    void EndDrag();
    void DragItem();
    void EndDragItem();
};

}  // namespace game
