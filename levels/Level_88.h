// Level_88: a snowman without a nose. The carrot dropped on his face becomes the nose.
#pragma once
#include "core/Level.h"

namespace game {

class Level_88 : public Level {
    FW_CLASS(Level_88)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the carrot, the face, the carrot nose
    fw::Vec2 v;
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
