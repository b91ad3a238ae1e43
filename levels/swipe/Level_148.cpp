// Level_148: a cloud sits on the sun and the sunflower droops. A swipe to the right blows
// the cloud aside. Taps on the trees only rustle them, a little harder each time. Every
// rightward swipe is used up when seen; only the first one does anything.
#include "idioms/Idioms.h"
#include "levels/swipe/SwipeReplaceLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_148 : public SwipeReplaceLevel {
    FW_CLASS(Level_148)
public:
    fw::Ref<fw::Node> Trees;   // rustle when tapped
    int k = 0;                 // taps on the trees

    void Reflect(fw::Reflector& r) override {
        SwipeReplaceLevel::Reflect(r);
        r.field("Trees", Trees);
        r.handler("TapTrees", &Level_148::TapTrees);
    }

    void Validate(fw::ValidationReport& report) const override {
        SwipeReplaceLevel::Validate(report);
        idiom::Need(report, {{"Trees", &Trees}});
    }

    void Start() override {
        SwipeReplaceLevel::Start();
        k = 0;
    }

    void TapTrees() {
        if (boolItem) return;
        idiom::PlayTap();
        ++k;
        idiom::Shake(Trees, idiom::Escalate(k, {1.f, 1.2f, 1.5f}));
    }
};

FW_REGISTER(Level_148);

}  // namespace game
