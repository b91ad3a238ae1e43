// Level_232: a component of the template (the lamp's pull cord, pulled far enough down)
// reports the solving step; the script then swaps the dark room for the lit one and runs the
// win check.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_232 : public Level {
    FW_CLASS(Level_232)
public:
    fw::Ref<fw::Node> objBefore, objAfter;  // before / after pair

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objBefore", objBefore);
        r.field("objAfter", objAfter);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objBefore", &objBefore}, {"objAfter", &objAfter}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(objBefore, objAfter);
        if (idiom::Live(this)) idiom::WinCheck();
    }
};

FW_REGISTER(Level_232);

}  // namespace game
