// Level_222: one tap on the button swaps objBefore for objAfter and solves the level. Three
// decoys can be dragged about, each carrying its own fish, but they always snap back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_222 : public Level {
    FW_CLASS(Level_222)
public:
    fw::Ref<fw::Node> btn;                          // the tapped button
    fw::Ref<fw::Node> objBefore, objAfter;          // swapped by the tap
    fw::Ref<fw::Node> objDrag1, objDrag2, objDrag3; // decoys (siblings of their fish)
    fw::Ref<fw::Node> fish1, fish2, fish3;          // carried by objDrag1..3

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btn", btn);
        r.field("objBefore", objBefore);
        r.field("objAfter", objAfter);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.field("objDrag3", objDrag3);
        r.field("fish1", fish1);
        r.field("fish2", fish2);
        r.field("fish3", fish3);
        r.handler("Tap", &Level_222::Tap);
        r.handler("DragItem", &Level_222::DragItem);
        r.handler("EndDrag", &Level_222::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btn", &btn},
                           {"objBefore", &objBefore},
                           {"objAfter", &objAfter},
                           {"objDrag1", &objDrag1},
                           {"objDrag2", &objDrag2},
                           {"objDrag3", &objDrag3},
                           {"fish1", &fish1},
                           {"fish2", &fish2},
                           {"fish3", &fish3}});
    }

    void Start() override {
        homes_.Add({objDrag1, objDrag2, objDrag3});
    }

    void Tap() {
        idiom::SetTappable(btn, false);
        idiom::Replace(objBefore, objAfter);
        HideHint();
        idiom::WinCheck();
    }

    void DragItem(fw::Node* node) {
        idiom::FollowZ(node);
        idiom::Carry(FishOf(node), node);
    }

    void EndDrag(fw::Node* node) {
        homes_.Miss(node);
        idiom::Carry(FishOf(node), node);
    }

private:
    fw::Node* FishOf(const fw::Node* node) const {
        if (node == objDrag1.get()) return fish1;
        if (node == objDrag2.get()) return fish2;
        if (node == objDrag3.get()) return fish3;
        return nullptr;
    }

    idiom::Homes homes_;
};

FW_REGISTER(Level_222);

}  // namespace game
