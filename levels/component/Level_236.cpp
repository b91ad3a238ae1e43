// Level_236: a component of the template (the coin's drop into the piggy bank's slot)
// reports the solving step; the script runs the win check. The cookie is a decoy the script
// serves itself: it follows the finger and always goes back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/core/Math.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_236 : public Level {
    FW_CLASS(Level_236)
public:
    fw::Ref<fw::Node> objDrag;  // decoy
    fw::Vec2 posDefault;        // set when first enabled: objDrag's local (x, y)

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("posDefault", posDefault);
        r.handler("DragItem", &Level_236::DragItem);
        r.handler("EndDragItem", &Level_236::EndDragItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag}});
    }

    void Start() override { posDefault = idiom::DefaultPosition(objDrag.get()); }

    void OnUpdate() override {
        Level::OnUpdate();
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void DragItem() { idiom::FollowZ(objDrag); }

    void EndDragItem() { idiom::Miss(objDrag, posDefault); }
};

FW_REGISTER(Level_236);

}  // namespace game
