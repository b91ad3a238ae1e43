// Level_80: the neighbours' house stands in the sunshine, mine under the rain cloud. Their
// house dropped onto mine makes the two trade places (the level is won); dropped elsewhere
// it goes back. While carried it is drawn over the rest of the street. My own house can be
// picked up too, but it always goes back with the fail sound: the sun will not come to it.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_80 : public Level {
    FW_CLASS(Level_80)
public:
    fw::Ref<fw::Node> myHouse, theirHouse;
    fw::Vec3 posMyHouse, posTheirHouse;   // stored local positions with z

    // Reach of my house, world units.
    static constexpr float kRadius = 0.5f;
    // Drawing order of their house while carried and at rest.
    static constexpr int kOrderDragged = 6;
    static constexpr int kOrderRest = 4;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("myHouse", myHouse);
        r.field("theirHouse", theirHouse);
        r.handler("DragItem", &Level_80::DragItem);
        r.handler("EndDrag", &Level_80::EndDrag);
        r.handler("DragMine", &Level_80::DragMine);
        r.handler("EndDragMine", &Level_80::EndDragMine);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"myHouse", &myHouse}, {"theirHouse", &theirHouse}});
    }

    void Start() override {
        if (myHouse) posMyHouse = myHouse->localPosition;
        if (theirHouse) posTheirHouse = theirHouse->localPosition;
    }

    void OnUpdate() override {
        idiom::LockRelay(myHouse);
        idiom::LockRelay(theirHouse);
        Level::OnUpdate();
        if (myHouse) myHouse->localPosition = posTheirHouse;
        if (theirHouse) theirHouse->localPosition = posMyHouse;
        idiom::WinCheck();
    }

    void DragItem() {
        idiom::SetSortingOrder(theirHouse, kOrderDragged);
        HideHint();
        if (theirHouse) theirHouse->SetRotation(0);
        idiom::FollowZ(theirHouse);
    }

    void EndDrag() {
        idiom::SetSortingOrder(theirHouse, kOrderRest);
        if (idiom::Dropped(theirHouse, myHouse, kRadius)) {
            idiom::Report(this);
            return;
        }
        idiom::PlayFail();
        if (theirHouse) theirHouse->localPosition = posTheirHouse;
    }
    void DragMine() {
        idiom::SetSortingOrder(myHouse, kOrderDragged);
        idiom::FollowZ(myHouse);
    }
    void EndDragMine() {
        idiom::SetSortingOrder(myHouse, kOrderRest);
        idiom::PlayFail();
        if (myHouse) myHouse->localPosition = posMyHouse;
    }
};

FW_REGISTER(Level_80);

}  // namespace game
