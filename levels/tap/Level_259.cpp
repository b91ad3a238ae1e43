// Level_259: a tap on the right thing shows the ring and the level's own step report
// solves it. Two gifts can be dragged about, drawn above the scene meanwhile, but they
// always snap back. Nothing answers once solved.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_259 : public Level {
    FW_CLASS(Level_259)
public:
    fw::Ref<fw::Node> ring;                 // shown by the tap
    fw::Ref<fw::Node> objDrag1, objDrag2;   // decoys
    bool isWin = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("ring", ring);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.handler("Tap", &Level_259::Tap);
        r.handler("Drag", &Level_259::Drag);
        r.handler("EndDrag", &Level_259::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"ring", &ring},
                           {"objDrag1", &objDrag1},
                           {"objDrag2", &objDrag2}});
    }

    void Start() override {
        homes_.Add({objDrag1, objDrag2});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        isWin = true;
        DOWin();
    }

    void Tap() {
        if (isWin) return;
        HideHint();
        idiom::Show(ring);
        idiom::Report(this);
    }

    void Drag(fw::Node* node) {
        if (isWin) return;
        idiom::SetSortingLayer(node, "UI");
        idiom::FollowZ(node);
    }

    void EndDrag(fw::Node* node) {
        if (isWin) return;
        idiom::PlayFail();
        idiom::SetSortingLayer(node, "Default");
        homes_.SnapBack(node);
    }

private:
    idiom::Homes homes_;
};

FW_REGISTER(Level_259);

}  // namespace game
