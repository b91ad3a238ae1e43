// Level_278: a component of the template (the doormat that can be moved aside) reports the
// solving step; the script then runs the level's win. The flowerpot is a decoy the script
// serves itself: it is lifted above the scene while dragged and always goes back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/core/Math.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_278 : public Level {
    FW_CLASS(Level_278)
public:
    fw::Ref<fw::Node> objDrag;  // decoy
    fw::Vec2 posDefault;        // set when first enabled: objDrag's local (x, y)

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("posDefault", posDefault);
        r.handler("Drag", &Level_278::Drag);
        r.handler("EndDrag", &Level_278::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag}});
    }

    void Start() override { posDefault = idiom::DefaultPosition(objDrag.get()); }

    void OnUpdate() override {
        Level::OnUpdate();
        if (idiom::Live(this)) DOWin();
    }

    void Drag() { idiom::LiftFollow(objDrag); }

    void EndDrag() { idiom::LiftMiss(objDrag, posDefault); }
};

FW_REGISTER(Level_278);

}  // namespace game
