// Level_236: a component of the template (the coin's drop into the piggy bank's slot)
// reports the solving step; the script runs the win check. The cookie is a decoy the script
// serves itself: it follows the finger and always goes back.
#pragma once
#include "core/Level.h"
#include "platform/core/Math.h"

namespace game {

class Level_236 : public Level {
    FW_CLASS(Level_236)
public:
    fw::Ref<fw::Node> objDrag;  // decoy
    fw::Vec2 posDefault;        // set when first enabled: objDrag's local (x, y)

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem();
    void EndDragItem();
};

}  // namespace game
