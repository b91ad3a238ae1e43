// Level_119: grandma waits for news. The letter dropped on the mailbox slot goes in and the
// mailbox raises its flag.
#pragma once
#include "core/Level.h"

namespace game {

class Level_119 : public Level {
    FW_CLASS(Level_119)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the letter, the slot, the posted letter
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
