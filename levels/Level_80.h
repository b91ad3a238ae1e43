// Level_80: the neighbours' house stands in the sunshine, mine under the rain cloud. Their
// house dropped onto mine makes the two trade places (the level is won); dropped elsewhere
// it goes back. While carried it is drawn over the rest of the street.
#pragma once
#include "core/Level.h"

namespace game {

class Level_80 : public Level {
    FW_CLASS(Level_80)
public:
    fw::Ref<fw::Node> myHouse, theirHouse;
    fw::Vec3 posMyHouse, posTheirHouse;   // stored local positions with z

    // Reach of my house, world units.
    static constexpr float kRadius = 0.5f;
    // Drawing order of their house while carried and at rest.
    static constexpr int kOrderDragged = 6;
    static constexpr int kOrderRest = 4;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
