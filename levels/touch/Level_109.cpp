// Level_109: a note far too small to read lies on the desk. Spread two fingers on it; at
// twice its size the ZoomOut on the level's node wins. The magnifier and the glasses are
// decoys: dragged, they only go back. While a spread is under way a step report locks them.
#include "behaviours/Zoom.h"
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_109 : public Level {
    FW_CLASS(Level_109)
public:
    fw::Ref<fw::Node> objDrag, objDrag1;   // decoys: the magnifier, the glasses
    fw::Vec2 posDefault, posDefault1;      // their default positions

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("objDrag1", objDrag1);
        r.handler("DragItem", &Level_109::DragItem);
        r.handler("EndDrag", &Level_109::EndDrag);
        r.handler("DragItem1", &Level_109::DragItem1);
        r.handler("EndDrag1", &Level_109::EndDrag1);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"objDrag1", &objDrag1}});
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
        posDefault1 = idiom::DefaultPosition(objDrag1);
    }

    void OnUpdate() override {
        Level::OnUpdate();
        auto* zoom = node()->GetComponent<ZoomOut>();
        bool pinching = zoom && zoom->_bool;
        for (fw::Node* n : {objDrag.get(), objDrag1.get()}) {
            if (pinching)
                idiom::LockRelay(n);
            else
                idiom::UnlockRelay(n);
        }
    }

    void DragItem() {
        HideHint();
        idiom::FollowZ(objDrag);
    }

    void EndDrag() { idiom::Miss(objDrag, posDefault); }

    void DragItem1() {
        HideHint();
        idiom::FollowZ(objDrag1);
    }

    void EndDrag1() { idiom::Miss(objDrag1, posDefault1); }
};

FW_REGISTER(Level_109);

}  // namespace game
