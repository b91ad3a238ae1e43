// Level_148: a cloud sits on the sun and the sunflower droops. A swipe to the right blows
// the cloud aside. Taps on the trees only rustle them, a little harder each time. Every
// rightward swipe is used up when seen; only the first one does anything.
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_148 : public Level {
    FW_CLASS(Level_148)
public:
    fw::Ref<fw::Node> Sum, Sum1;   // the cloud over the sun, blown aside
    fw::Ref<fw::Node> Trees;       // rustle when tapped
    int k = 0;                     // taps on the trees
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Sum", Sum);
        r.field("Sum1", Sum1);
        r.field("Trees", Trees);
        r.handler("TapTrees", &Level_148::TapTrees);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Sum", &Sum},
                           {"Sum1", &Sum1},
                           {"Trees", &Trees}});
    }

    void Start() override {
        boolItem = false;
        k = 0;
    }

    void Update() override {
        // The flag is cleared whenever it is seen, also once the level is solved.
        if (!idiom::Live(this) || !idiom::Consume(Swipes::swipeR) || boolItem) return;
        boolItem = true;
        idiom::Replace(Sum, Sum1);
        HideHint();
        idiom::WinCheck();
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
