// Level_276: the ducks want a swim. The mother duck carried to the pond takes her duckling
// along (it keeps her place under its own parent) and the level is won; set down elsewhere
// both go back. The dog is a decoy, drawn on top while carried, that always goes back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {


class Level_276 : public Level {
    FW_CLASS(Level_276)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> childrenObj;    // carried: takes objDrag's local position
    fw::Ref<fw::Node> objDrag1;       // decoy
    fw::Vec2 posDefault, posDefault1;

    // Reach of the pond, world units.
    static constexpr float kRadius = 0.75f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("childrenObj", childrenObj);
        r.field("objDrag1", objDrag1);
        r.handler("DragItem", &Level_276::DragItem);
        r.handler("EndDragItem", &Level_276::EndDragItem);
        r.handler("Drag", &Level_276::Drag);
        r.handler("EndDrag", &Level_276::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"target", &target},
                           {"childrenObj", &childrenObj},
                           {"objDrag1", &objDrag1}});
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
        posDefault1 = idiom::DefaultPosition(objDrag1);
    }

    void OnUpdate() override {
        Level::OnUpdate();
        DOWin();
    }

    void DragItem() {
        idiom::FollowZ(objDrag);
        idiom::Carry(childrenObj, objDrag);
    }

    void EndDragItem() {
        if (idiom::Dropped(objDrag, target, kRadius)) {
            idiom::TargetSuccess(this, {objDrag});
            return;
        }
        idiom::Miss(objDrag, posDefault);
        idiom::Carry(childrenObj, objDrag);
    }

    void Drag() {
        idiom::SetSortingLayer(objDrag1, idiom::kLiftedLayer);
        idiom::FollowZ(objDrag1);
    }

    void EndDrag() {
        idiom::SetSortingLayer(objDrag1, idiom::kRestingLayer);
        idiom::Miss(objDrag1, posDefault1);
    }
};

FW_REGISTER(Level_276);

}  // namespace game
