// Level_156: a wilted flower by the shed. The bucket of water held right over the flower
// tips and pours while the finger is still down; set down near enough, it waters the flower
// just the same.
#pragma once
#include "core/Level.h"

namespace game {

class Level_156 : public Level {
    FW_CLASS(Level_156)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the bucket, the spot over the flower, the pour
    fw::Vec3 v;                                  // the bucket's stored local (x, y, z)
    fw::Vec3 angles;                             // and its stored local angles
    bool boolItem = false;

    // Held this close the bucket pours at once, world units.
    static constexpr float kPourRadius = 0.25f;
    // Tilt of the pouring bucket, degrees.
    static constexpr float kPourAngle = -110.f;
    // The pour runs this long before the level is won, seconds.
    static constexpr float kPourSeconds = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
