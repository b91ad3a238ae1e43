// Level_103: the curtain keeps the room dark. Slid to either end of its rail it lets the
// sunshine in and the level is won; let go in between it slides back over the window.
#pragma once
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_103 : public Level {
    FW_CLASS(Level_103)
public:
    fw::Ref<fw::Node> objDrag;
    std::vector<fw::Ref<fw::Node>> target;   // the rail's ends, tried in order
    float offsetWin = 0.5f;                  // reach of each end, world units (template)
    fw::Vec2 posDefault;
    bool isWin = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override {}

    void Drag();
    void EndDrag();

private:
    idiom::Slide slide_ = idiom::Slide::X();
};

}  // namespace game
