// Level_160: a grey cloud sits in front of the sun and the sunflower droops. Pushed far
// enough off its place, the cloud stays where it is left and the sun comes out.
#pragma once
#include "core/Level.h"

namespace game {

class Level_160 : public Level {
    FW_CLASS(Level_160)
public:
    fw::Ref<fw::Node> Item, Pos;                 // the cloud and the place it covers
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
