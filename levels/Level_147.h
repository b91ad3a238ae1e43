// Level_147: a dark room under an empty ceiling lamp. The light bulb dropped on the socket
// screws itself in and lights up.
#pragma once
#include "core/Level.h"

namespace game {

class Level_147 : public Level {
    FW_CLASS(Level_147)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the bulb, the socket, the bulb alight
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
