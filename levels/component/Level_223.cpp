// Level_223: the puzzle lives in a component of the template (the dusty apple washed in
// the basin). On its step report the script runs the base, swaps the dull apple for the
// shiny one and runs the win check. The pencil is a decoy that always goes back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_223 : public Level {
    FW_CLASS(Level_223)
public:
    fw::Ref<fw::Node> appleBefore, appleAfter;  // before / after pair
    fw::Ref<fw::Node> objDrag;                  // decoy
    fw::Vec2 posDefault;                        // its default local position

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("appleBefore", appleBefore);
        r.field("appleAfter", appleAfter);
        r.field("objDrag", objDrag);
        r.field("posDefault", posDefault);
        r.handler("Drag", &Level_223::Drag);
        r.handler("EndDrag", &Level_223::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"appleBefore", &appleBefore},
                           {"appleAfter", &appleAfter},
                           {"objDrag", &objDrag}});
    }

    void Start() override { posDefault = idiom::DefaultPosition(objDrag); }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(appleBefore, appleAfter);
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void Drag() { idiom::FollowZ(objDrag); }

    void EndDrag() { idiom::Miss(objDrag, posDefault); }
};

FW_REGISTER(Level_223);

}  // namespace game
