// Level_42: a chilly night. The blanket lies rolled up at the head of the bed; a swipe down
// spreads it over the sleeper. The fan blowing at the bed is a decoy: it only goes back.
#include "behaviours/Swipes.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_42 : public Level {
    FW_CLASS(Level_42)
public:
    fw::Ref<fw::Node> Blanket1, Blanket2;   // rolled up, spread over the bed
    fw::Ref<fw::Node> Fan;                  // decoy
    fw::Vec2 v;                             // default position of Fan
    bool _boolItem = false;                 // solved: the decoy no longer moves
    bool checkWin = false;                  // the swipe has been seen

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Blanket1", Blanket1);
        r.field("Blanket2", Blanket2);
        r.field("Fan", Fan);
        r.handler("DargItem", &Level_42::DargItem);
        r.handler("EndDarg", &Level_42::EndDarg);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Blanket1", &Blanket1},
                           {"Blanket2", &Blanket2},
                           {"Fan", &Fan}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Fan);
        _boolItem = false;
        checkWin = false;
    }

    void Update() override {
        // The downward swipe stays raised once seen; checkWin keeps the reaction to one.
        if (checkWin || !idiom::Live(this) || !idiom::Consume(Swipes::swipeD, false)) return;
        checkWin = true;
        _boolItem = true;
        idiom::Replace(Blanket1, Blanket2);
        HideHint();
        idiom::WinCheck();
    }

    void DargItem() {
        if (_boolItem) return;
        idiom::Follow(Fan);
    }

    void EndDarg() {
        if (_boolItem) return;
        idiom::Miss(Fan, v);
    }
};

FW_REGISTER(Level_42);

}  // namespace game
