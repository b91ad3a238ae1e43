// Level_152: the phone is locked and Mom's message waits. A finger sliding right over the
// lock's knob unlocks it: each frame the script looks for the knob under the finger and asks
// the level's Swipe whether the finger is going right.
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_152 : public Level {
    FW_CLASS(Level_152)
public:
    fw::Ref<fw::Collider2D> colliders;   // the lock's knob
    fw::Ref<fw::Node> before;            // the lock screen

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("colliders", colliders);
        r.field("before", before);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"colliders", &colliders},
                           {"before", &before}});
    }

    void Update() override {
        if (!idiom::Live(this)) return;
        OnUpdate();
    }

    void OnUpdate() override {
        Level::OnUpdate();
        if (!idiom::Live(this) || !idiom::FingerOn(colliders, node())) return;
        auto* swipe = node()->GetComponent<Swipe>();
        if (!swipe || !swipe->enabled() || !swipe->SwipeRight()) return;
        idiom::Hide(colliders->node());
        swipe->SetEnabled(false);
        idiom::Hide(before);
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_152);

}  // namespace game
