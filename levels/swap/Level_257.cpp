// Level_257: at the cinema the giraffe sits in front of the little boy. Dropping either onto
// the other swaps their seats (the dropped one takes the other's seat at once, the other
// glides over) and the level is won; dropped anywhere else it goes back. The popcorn is a
// decoy that always goes back.
#include "idioms/Idioms.h"
#include "levels/swap/MutualSwapLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_257 : public MutualSwapLevel {
    FW_CLASS(Level_257)
public:
    fw::Ref<fw::Node> popcorn;     // decoy
    fw::Vec2 posPopcorn;

    void Reflect(fw::Reflector& r) override {
        MutualSwapLevel::Reflect(r);
        r.field("popcorn", popcorn);
        r.handler("DragPopcorn", &Level_257::DragPopcorn);
        r.handler("EndDragPopcorn", &Level_257::EndDragPopcorn);
    }

    void Validate(fw::ValidationReport& report) const override {
        MutualSwapLevel::Validate(report);
        idiom::Need(report, {{"popcorn", &popcorn}});
    }

    void Start() override {
        MutualSwapLevel::Start();
        posPopcorn = idiom::DefaultPosition(popcorn);
    }

    void DragPopcorn() {
        if (isWin) return;
        idiom::FollowZ(popcorn);
    }

    void EndDragPopcorn() {
        if (isWin) return;
        idiom::Miss(popcorn, posPopcorn);
    }
};

FW_REGISTER(Level_257);

}  // namespace game
