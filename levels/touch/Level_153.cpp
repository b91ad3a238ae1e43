// Level_153: the lift has arrived but its doors stay shut. A finger sliding a door open
// opens the lift: the left door to the left, or the right door to the right. Each frame the
// script looks for a door under the finger and asks the level's Swipe which way it goes.
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_153 : public Level {
    FW_CLASS(Level_153)
public:
    fw::Ref<fw::Collider2D> collidersRight, collidersLeft;   // the right door, the left door
    fw::Ref<fw::Node> before;                                // the closed lift's sign

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("collidersRight", collidersRight);
        r.field("collidersLeft", collidersLeft);
        r.field("before", before);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"collidersRight", &collidersRight},
                           {"collidersLeft", &collidersLeft},
                           {"before", &before}});
    }

    void Update() override {
        if (!idiom::Live(this)) return;
        OnUpdate();
    }

    void OnUpdate() override {
        Level::OnUpdate();
        if (!idiom::Live(this)) return;
        auto* swipe = node()->GetComponent<Swipe>();
        if (!swipe || !swipe->enabled()) return;
        bool right = swipe->SwipeRight() && idiom::FingerOn(collidersRight, node());
        bool left = swipe->SwipeLeft() && idiom::FingerOn(collidersLeft, node());
        if (!right && !left) return;
        HideHint();
        idiom::Hide(collidersRight->node());
        idiom::Hide(collidersLeft->node());
        swipe->SetEnabled(false);
        idiom::Hide(before);
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_153);

}  // namespace game
