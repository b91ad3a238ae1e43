// Level_260: a component of the template (the plaster's drop on the torn heart) reports the
// solving step; the script then swaps the broken heart for the mended one and runs the
// level's win. The honey pot is a decoy the script serves: lifted while dragged, always back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/core/Math.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_260 : public Level {
    FW_CLASS(Level_260)
public:
    fw::Ref<fw::Node> objBefore, objAfter;  // before / after pair
    fw::Ref<fw::Node> objDrag;              // decoy
    fw::Vec2 posDefault;                    // set when first enabled: objDrag's local (x, y)

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objBefore", objBefore);
        r.field("objAfter", objAfter);
        r.field("objDrag", objDrag);
        r.field("posDefault", posDefault);
        r.handler("Drag", &Level_260::Drag);
        r.handler("EndDrag", &Level_260::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report,
                    {{"objBefore", &objBefore}, {"objAfter", &objAfter}, {"objDrag", &objDrag}});
    }

    void Start() override { posDefault = idiom::DefaultPosition(objDrag.get()); }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(objBefore, objAfter);
        if (idiom::Live(this)) DOWin();
    }

    void Drag() { idiom::LiftFollow(objDrag); }

    void EndDrag() { idiom::LiftMiss(objDrag, posDefault); }
};

FW_REGISTER(Level_260);

}  // namespace game
