// Level_277: the grumpy cat wants stroking, not poking. A stroke across its fur (the drag
// that ends on the cat's swipe area) makes it purr; a tap does nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_277 : public Level {
    FW_CLASS(Level_277)
public:
    fw::Ref<fw::Node> before, after;   // the grumpy cat, the purring cat
    bool isWin = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("before", before);
        r.field("after", after);
        r.handler("Swipe", &Level_277::Swipe);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"before", &before},
                           {"after", &after}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        isWin = true;
        DOWin();
    }

    void Swipe() {
        if (isWin) return;
        HideHint();
        idiom::Replace(before, after);
        idiom::Report(this);
    }
};

FW_REGISTER(Level_277);

}  // namespace game
