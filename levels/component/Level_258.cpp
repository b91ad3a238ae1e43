// Level_258: a component of the template (the crown's drop on the king's head) reports the
// solving step; the script then runs the level's win. The two hats are decoys served by one
// handler pair: lifted while dragged, and back to their places, found by name, when let go.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_258 : public Level {
    FW_CLASS(Level_258)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2;  // decoys

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.handler("Drag", &Level_258::Drag);
        r.handler("EndDrag", &Level_258::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag1", &objDrag1}, {"objDrag2", &objDrag2}});
    }

    void Start() override { homes_.Add({objDrag1, objDrag2}); }

    void OnUpdate() override {
        Level::OnUpdate();
        if (idiom::Live(this)) DOWin();
    }

    void Drag(fw::Node* node) { idiom::LiftFollow(node); }

    void EndDrag(fw::Node* node) { idiom::LiftMiss(node, homes_); }

private:
    idiom::Homes homes_;
};

FW_REGISTER(Level_258);

}  // namespace game
