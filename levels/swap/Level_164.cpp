// Level_164: the scissors lie right by the balloon's string. Carried well away from the
// balloon they stay where they are let go and the balloon is safe (the level is won); let
// go near it they go back. The party things around are decoys: picked up, they go back
// with the fail sound.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_164 : public Level {
    FW_CLASS(Level_164)
public:
    fw::Ref<fw::Node> Scissior;   // the scissors
    fw::Ref<fw::Node> Pos;        // the balloon's string
    std::vector<fw::Ref<fw::Node>> decoys;
    fw::Vec2 v;
    bool _boolDrag = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Scissior", Scissior);
        r.field("Pos", Pos);
        r.field("decoys", decoys);
        r.handler("DragWater", &Level_164::DragWater);
        r.handler("EndDragWater", &Level_164::EndDragWater);
        r.handler("DragDecoy", &Level_164::DragDecoy);
        r.handler("EndDragDecoy", &Level_164::EndDragDecoy);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Scissior", &Scissior}, {"Pos", &Pos}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Scissior);
        decoys_.Reset(decoys);
    }

    void DragWater() {
        if (_boolDrag) return;
        idiom::Follow(Scissior);
    }

    void EndDragWater() {
        if (_boolDrag) return;
        if (!idiom::Dropped(Scissior, Pos, idiom::kDropRadius, idiom::Drop::Beyond)) {
            idiom::Miss(Scissior, v);
            return;
        }
        _boolDrag = true;
        HideHint();
        idiom::WinCheck();
    }

    void DragDecoy(fw::Node* n) { decoys_.Drag(n); }
    void EndDragDecoy(fw::Node* n) { decoys_.End(n); }

private:
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_164);

}  // namespace game
