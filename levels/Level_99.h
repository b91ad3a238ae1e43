// Level_99: an item-style level judged while the finger is still down: the moment the
// object comes within reach of its spot the level is solved. Letting go short of it sends
// the object home.
#pragma once
#include "core/Level.h"

namespace game {

class Level_99 : public Level {
    FW_CLASS(Level_99)
public:
    fw::Ref<fw::Node> Item, Pos, Item1, Item2;   // dragged, spot, shown, hidden on success
    fw::Vec2 v;
    float dist = 0;
    bool boolItem = false;

    // Reach of the spot, world units.
    static constexpr float kRadius = 1.2f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
