// Level_39: the old tree drops its leaves, one tap at a time. The first tap lets one leaf
// fall, the second two more, the third rocks the tree once more and, a second later, the
// level is solved. Taps after the third only make the tap sound.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_39 : public Level {
    FW_CLASS(Level_39)
public:
    fw::Ref<fw::Node> objTab;              // the tree that is tapped and shaken
    fw::Ref<fw::Node> btn;                 // its button
    fw::Ref<fw::Node> Left1, Left2, Left3; // the fallen leaves
    int k = 0;

    // Seconds from the third tap to the win check.
    static constexpr float kWinDelay = 1;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objTab", objTab);
        r.field("btn", btn);
        r.field("Left1", Left1);
        r.field("Left2", Left2);
        r.field("Left3", Left3);
        r.handler("TapTree", &Level_39::TapTree);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objTab", &objTab},
                           {"btn", &btn},
                           {"Left1", &Left1},
                           {"Left2", &Left2},
                           {"Left3", &Left3}});
    }

    void TapTree() {
        HideHint();
        idiom::PlayTap();
        ++k;
        if (k == 1) {
            idiom::Show(Left1);
            idiom::Shake(objTab, 0.3f);
        } else if (k == 2) {
            idiom::ShowAll({Left2, Left3});
            idiom::Shake(objTab, 0.5f);
        } else if (k == 3) {
            idiom::Shake(objTab, 1);
            idiom::SetTappable(btn, false);
            idiom::After(this, kWinDelay, [] { idiom::WinCheck(); });
        }
    }
};

FW_REGISTER(Level_39);

}  // namespace game
