// Level_207: the baby is crying. The bottle or the teddy, either one brought to the baby,
// calms it (both lock, the level is won); a second later the given one lies on the
// blanket. Brought anywhere else, each goes back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_207 : public Level {
    FW_CLASS(Level_207)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, target;
    float offset = 0.86f;      // reach of the baby, world units (template)
    fw::Vec2 posDefault1, posDefault2;

    // Where the given object comes to lie, a second after the drop (parent units, degrees).
    static constexpr fw::Vec3 kRestPosition{50, -300, 0};
    static constexpr float kRestAngle = 80.f;
    static constexpr float kRestDelaySeconds = 1.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    idiom::Homes homes_;
};

}  // namespace game
