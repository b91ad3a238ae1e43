// Level_178: one tap on the button sets the enemy's reaction going (once, not looping) and
// solves the level; the button stops responding.
#include <string>

#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/ui/SkeletonGraphic.h"

namespace fw {
}

namespace game {

class Level_178 : public Level {
    FW_CLASS(Level_178)
public:
    fw::Ref<fw::Node> btn;                   // the tapped button
    fw::Ref<fw::SkeletonGraphic> enemy;      // the character that reacts

    // The enemy's reaction, on track 0.
    static constexpr const char* kReaction = "m_other_178_b";

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btn", btn);
        r.field("enemy", enemy);
        r.handler("Tap", &Level_178::Tap);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn},
                           {"enemy", &enemy}});
    }

    void Tap() {
        HideHint();
        idiom::SetTappable(btn, false);
        if (enemy) enemy->SetAnimation(0, kReaction, false);
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_178);

}  // namespace game
