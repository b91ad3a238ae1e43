// Level_60: shake the object by tapping it, a little harder each time (±k degrees on the
// k-th tap); the third tap solves the level and its button stops responding.
#include "idioms/Idioms.h"
#include "levels/tap/TapShakeCountLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_60 : public TapShakeCountLevel {
    FW_CLASS(Level_60)
public:
    fw::Ref<fw::Node> btn;   // the tapped object's button

    void Reflect(fw::Reflector& r) override {
        TapShakeCountLevel::Reflect(r);
        r.field("btn", btn);
    }

    void Validate(fw::ValidationReport& report) const override {
        TapShakeCountLevel::Validate(report);
        idiom::Need(report, {{"btn", &btn}});
    }

protected:
    void Solve() override {
        idiom::SetTappable(btn, false);
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_60);

}  // namespace game
