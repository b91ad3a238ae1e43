// Level_87: a swipe to the right turns the signpost round. The swipe detector on the
// level's node raises the flag; the script reacts once, in its frame update.
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_87 : public Level {
    FW_CLASS(Level_87)
public:
    fw::Ref<fw::Node> Signpost1, Signpost2;   // pointing the wrong way, turned round
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Signpost1", Signpost1);
        r.field("Signpost2", Signpost2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Signpost1", &Signpost1},
                           {"Signpost2", &Signpost2}});
    }

    void Start() override { boolItem = false; }

    void Update() override {
        if (boolItem || !idiom::Live(this) || !idiom::Consume(Swipes::swipeR)) return;
        boolItem = true;
        idiom::Replace(Signpost1, Signpost2);
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_87);

}  // namespace game
