// Level_278: a component of the template (the doormat that can be moved aside) reports the
// solving step; the script then runs the level's win. The flowerpot is a decoy the script
// serves itself: it is lifted above the scene while dragged and always goes back.
#pragma once
#include "core/Level.h"
#include "platform/core/Math.h"

namespace game {

class Level_278 : public Level {
    FW_CLASS(Level_278)
public:
    fw::Ref<fw::Node> objDrag;  // decoy
    fw::Vec2 posDefault;        // set when first enabled: objDrag's local (x, y)

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void Drag();
    void EndDrag();
};

}  // namespace game
