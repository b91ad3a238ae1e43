// Level_203: the puppy is hungry. Either the bone in its bowl or the steak held out to it
// feeds it and wins at once. Cutting the chain (the level's swipe reports it) only frees
// the puppy, whose taps then wake up; it wins nothing.
#include "idioms/Idioms.h"
#include "levels/target_drop/PairDropLevel.h"
#include "platform/scene/Registry.h"

namespace game {

// Reports come from the level's components (the cut of the chain); they win nothing.

class Level_203 : public PairDropLevel {
    FW_CLASS(Level_203)
public:
    fw::Ref<fw::Node> chain, chainBroke;   // the chain before and after the cut
    fw::Ref<fw::Node> dog;                 // its relay wakes once the chain is cut
    float offset = 0.86f;                  // reach of each target, world units (template)

    void Reflect(fw::Reflector& r) override {
        PairDropLevel::Reflect(r);
        r.field("chain", chain);
        r.field("chainBroke", chainBroke);
        r.field("dog", dog);
        r.field("offset", offset);
        r.handler("DragItem", &Level_203::DragItem);
        r.handler("EndDrag", &Level_203::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        PairDropLevel::Validate(report);
        idiom::Need(report, {{"chain", &chain},
                           {"chainBroke", &chainBroke},
                           {"dog", &dog}});
    }

    void Start() override {
        PairDropLevel::Start();
        homes_.Add({objDrag1, objDrag2});
        idiom::LockRelay(dog);   // the puppy answers only once it is free
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(chain, chainBroke);
        idiom::UnlockRelay(dog);
    }

    void DragItem(fw::Node* node) { idiom::FollowZ(node); }

    void EndDrag(fw::Node* node) {
        if (idiom::Dropped(objDrag1, target1, offset) ||
            idiom::Dropped(objDrag2, target2, offset)) {
            HideHint();
            idiom::LockRelay(objDrag1);
            idiom::LockRelay(objDrag2);
            idiom::WinCheck();
            return;
        }
        homes_.Miss(node);
    }

private:
    idiom::Homes homes_;
};

FW_REGISTER(Level_203);

}  // namespace game
