// Level_276: the ducks want a swim. The mother duck carried to the pond takes her duckling
// along (it keeps her place under its own parent) and the level is won; set down elsewhere
// both go back. The dog is a decoy, drawn on top while carried, that always goes back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_276 : public Level {
    FW_CLASS(Level_276)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> childrenObj;    // carried: takes objDrag's local position
    fw::Ref<fw::Node> objDrag1;       // decoy
    fw::Vec2 posDefault, posDefault1;

    // Reach of the pond, world units.
    static constexpr float kRadius = 0.75f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem();
    void EndDragItem();
    void Drag();
    void EndDrag();
};

}  // namespace game
