// Level_14: cut the balloons free. A slide across the string (a node tagged "link", while
// Lv30_Swipe reports a slide; with the template's slashSpeed, a quick slash across it) cuts
// it: the bunch floats up, the knot gives way to the cut end and the level is solved. This script is not a Level itself: it hides the hint of the Level
// that sits beside it on the level's node. Lv14_TapBall beside it also lets three pops solve
// the level.
#include "core/Level.h"
#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace fw {
}  // namespace fw

namespace game {

class Level_14 : public fw::Component {
    FW_CLASS(Level_14)
public:
    // Where the bunch floats to, local units, and how long it takes, seconds.
    static constexpr fw::Vec3 kFloatTo{0, 184, 0};
    static constexpr float kFloatSeconds = 1.2f;

    fw::Ref<fw::RectTransform> ParentBall;   // the bunch
    fw::Ref<fw::Node> Ball, Ball1;           // the knot, the cut end
    bool _boolItem = false;                  // the string was cut
    idiom::Slash slash;                      // slashSpeed: 0 cuts on any slide over the string
    fw::Ref<fw::AudioSource> audioSource;    // kept: the level node's

    void Reflect(fw::Reflector& r) override {
        r.field("ParentBall", ParentBall);
        r.field("Ball", Ball);
        r.field("Ball1", Ball1);
        r.field("slashSpeed", slash.minSpeed);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"ParentBall", &ParentBall}, {"Ball", &Ball}, {"Ball1", &Ball1}});
        if (node() && !node()->GetComponent<Level>())
            report.Problem("Level_14 needs a Level beside it on the level's node");
    }

    void Start() override {
        _boolItem = false;
        audioSource = node() ? node()->GetComponent<fw::AudioSource>() : nullptr;
    }

    // It follows the finger while one is down, until the string is cut.
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(!_boolItem && slash.Busy()); }
    void Update() override {
        if (_boolItem || !idiom::Live(this)) return;
        fw::Node* link = slash.Cut(node(), node(), Lv30_Swipe::swipe);
        if (!link) return;
        link->Destroy();
        _boolItem = true;
        if (ParentBall)
            fw::Tw::LocalMove(ParentBall->node(), kFloatTo, kFloatSeconds)
                ->SetEase(fw::Ease::Linear);
        idiom::Replace(Ball, Ball1);
        if (Level* level = node()->GetComponent<Level>()) level->HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_14);

}  // namespace game
