// Level_175: the duckling swims the wrong way while its mother paddles off to the right. A
// finger sliding right over the duckling turns it round: each frame the script looks for
// the duckling under the finger and asks the level's Swipe whether the finger goes right.
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_175 : public Level {
    FW_CLASS(Level_175)
public:
    fw::Ref<fw::Collider2D> colliders;   // the duckling

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("colliders", colliders);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"colliders", &colliders}});
    }

    void Update() override {
        if (!idiom::Live(this)) return;
        OnUpdate();
    }

    void OnUpdate() override {
        Level::OnUpdate();
        if (!idiom::Live(this) || !colliders->enabled() || !idiom::FingerOn(colliders, node()))
            return;
        auto* swipe = node()->GetComponent<Swipe>();
        if (!swipe || !swipe->enabled() || !swipe->SwipeRight()) return;
        colliders->SetEnabled(false);
        colliders->node()->localScale = {-1, 1, 1};
        swipe->SetEnabled(false);
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_175);

}  // namespace game
