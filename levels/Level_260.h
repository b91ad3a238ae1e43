// Level_260: a component of the template (the plaster's drop on the torn heart) reports the
// solving step; the script then swaps the broken heart for the mended one and runs the
// level's win. The honey pot is a decoy the script serves: lifted while dragged, always back.
#pragma once
#include "core/Level.h"
#include "platform/core/Math.h"

namespace game {

class Level_260 : public Level {
    FW_CLASS(Level_260)
public:
    fw::Ref<fw::Node> objBefore, objAfter;  // before / after pair
    fw::Ref<fw::Node> objDrag;              // decoy
    fw::Vec2 posDefault;                    // set when first enabled: objDrag's local (x, y)

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void Drag();
    void EndDrag();
};

}  // namespace game
