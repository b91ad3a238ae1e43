// Level_228: a component of the template (the ladder's drop against the tree) reports the
// solving step; the script then swaps the stuck cat for the rescued one and runs the win
// check.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_228 : public Level {
    FW_CLASS(Level_228)
public:
    fw::Ref<fw::Node> catBefore, catAfter;  // before / after pair

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("catBefore", catBefore);
        r.field("catAfter", catAfter);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"catBefore", &catBefore}, {"catAfter", &catAfter}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(catBefore, catAfter);
        if (idiom::Live(this)) idiom::WinCheck();
    }
};

FW_REGISTER(Level_228);

}  // namespace game
