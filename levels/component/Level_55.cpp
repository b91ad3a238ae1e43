// Level_55: the puzzle lives in a component of the template (the worm put on the hook). On
// its step report the script swaps the fishing line for the one with a fish and runs the
// win check.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_55 : public Level {
    FW_CLASS(Level_55)
public:
    fw::Ref<fw::Node> lineBefore, lineAfter;  // the fishing line before / after the bite

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("lineBefore", lineBefore);
        r.field("lineAfter", lineAfter);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"lineBefore", &lineBefore}, {"lineAfter", &lineAfter}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(lineBefore, lineAfter);
        if (idiom::Live(this)) idiom::WinCheck();
    }
};

FW_REGISTER(Level_55);

}  // namespace game
