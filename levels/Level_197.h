// Level_197: the cake is far too big to eat. Pinch two fingers on it to shrink it (at half
// its size the squeeze stops); after that the fork can be brought over. Using the fork
// before the cake is small only fails.
#pragma once
#include "core/Level.h"

namespace game {

class Level_197 : public Level {
    FW_CLASS(Level_197)
public:
    fw::Ref<fw::Node> parentObject;     // the node the pinch scales
    fw::Ref<fw::Node> Item;             // the fork
    fw::Vec2 v;                         // default position of Item
    bool _bool = false;                 // the pinch area is pressed
    bool _boolItem = false;             // solved
    bool _boolItem1 = false;            // shrunk: the pinch has stopped
    float scale_factor = 0.07f, MAXSCALE = 6, MIN_SCALE = 0.5f;
    // Class-wide, as in the other pinch copies; cleared by the class constructor.
    static inline fw::Vec3 prevPos{0, 0, 0};

    Level_197();
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

    void Drag();
    void Exit();
    void DragItem();
    void EndDragItem();
};

}  // namespace game
