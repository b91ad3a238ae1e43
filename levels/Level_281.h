// Level_281: the parrot sleeps under the cage cover. Pulled well off the cage, the cover stays
// where it is left and the parrot wakes up singing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_281 : public Level {
    FW_CLASS(Level_281)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the cover, the cage
    fw::Ref<fw::Node> Obj, Obj1;                 // the parrot asleep, awake
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
