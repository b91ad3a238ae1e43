// Level_132: the camper is zipped into the tent. A finger that moves down along the zip
// opens it: each frame the script looks for the zip under the finger and asks the level's
// Swipe whether the finger is going down. Wiping the leaves off the roof changes nothing.
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_132 : public Level {
    FW_CLASS(Level_132)
public:
    fw::Ref<fw::Collider2D> colliders;   // the zip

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
        if (!idiom::Live(this) || !idiom::FingerOn(colliders, node())) return;
        auto* swipe = node()->GetComponent<Swipe>();
        if (!swipe || !swipe->enabled() || !swipe->SwipeDown()) return;
        HideHint();
        idiom::Hide(colliders->node());
        swipe->SetEnabled(false);
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_132);

}  // namespace game
