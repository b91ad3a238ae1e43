// Level_236: the puzzle lives in a component of the template (the log put on the dying
// campfire); the script runs the base and the win check on its step report. The water
// bottle is a decoy that always goes back.
#pragma once
#include "core/Level.h"

namespace game {

class Level_236 : public Level {
    FW_CLASS(Level_236)
public:
    fw::Ref<fw::Node> objDrag;  // decoy
    fw::Vec2 posDefault;        // its default local position

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem();
    void EndDragItem();
};

}  // namespace game
