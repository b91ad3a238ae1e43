// Level_73: the puzzle lives in a component of the template (the battery put into the
// robot); the script runs the win check on its step report. Two decoys are served by one
// handler pair that finds their places by name: whatever is dropped, they go back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_73 : public Level {
    FW_CLASS(Level_73)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2;  // decoys

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.handler("DragItem", &Level_73::DragItem);
        r.handler("EndDrag", &Level_73::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag1", &objDrag1}, {"objDrag2", &objDrag2}});
    }

    void Start() override { homes_.Add({objDrag1, objDrag2}); }

    void OnUpdate() override {
        Level::OnUpdate();
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void DragItem(fw::Node* node) {
        HideHint();
        idiom::FollowZ(node);
    }

    void EndDrag(fw::Node* node) { homes_.Miss(node); }

private:
    idiom::Homes homes_;
};

FW_REGISTER(Level_73);

}  // namespace game
