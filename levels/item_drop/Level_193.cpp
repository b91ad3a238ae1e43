// Level_193: fishing from the pier. The chicken carried well away from its perch and down to
// the hook (the hook's zone raises the contact flag) brings up a big fish. The tackle bag opens
// with a tap and turns the hint to its second picture.
#include "behaviours/Triggers.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// On the hook's zone and well away from the perch; the chicken stays where it was left.

class Level_193 : public Level {
    FW_CLASS(Level_193)
public:
    fw::Ref<fw::Node> Chiken, Pos, BigFish;      // the chicken, its perch, the catch
    fw::Ref<fw::Node> Bag, Bag1;                 // the tackle bag shut and open
    fw::Ref<fw::Node> Hint, Hint1;               // the two pictures of the level's hint
    fw::ClipPtr audioClip;                       // the bag's zip
    fw::Vec2 v;
    bool boolItem = false;

    // The chicken must end at least this far from its perch, world units.
    static constexpr float kAwayRadius = 1.3f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Chiken", Chiken);
        r.field("Pos", Pos);
        r.field("BigFish", BigFish);
        r.field("Bag", Bag);
        r.field("Bag1", Bag1);
        r.field("Hint", Hint);
        r.field("Hint1", Hint1);
        r.field("audioClip", audioClip);
        r.handler("DragItem", &Level_193::DragItem);
        r.handler("EndDrag", &Level_193::EndDrag);
        r.handler("TapBag", &Level_193::TapBag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Chiken", &Chiken},
                           {"Pos", &Pos},
                           {"BigFish", &BigFish},
                           {"Bag", &Bag},
                           {"Bag1", &Bag1},
                           {"Hint", &Hint},
                           {"Hint1", &Hint1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Chiken);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Chiken);
    }

    void EndDrag() {
        if (boolItem) return;
        if (TriggerObj::_boolObj &&
            idiom::Dropped(Chiken, Pos, kAwayRadius, idiom::Drop::Away))
            idiom::ItemSuccess(this, boolItem, {}, {BigFish});
        else
            idiom::Miss(Chiken, v);
    }

    void TapBag() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        idiom::Replace(Bag, Bag1);
        idiom::Replace(Hint, Hint1);
    }
};

FW_REGISTER(Level_193);

}  // namespace game
