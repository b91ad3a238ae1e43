// Level_241: a component of the template (the razor's drop on the bearded face) reports the
// solving step; the script then swaps the bearded face for the shaved one, turns the foam
// into a shine behind a quick fade and runs the win check. The toothbrush and the paintbrush
// are decoys served by one handler pair (kept in front while dragged, back by name).
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Image.h"

namespace fw {
}  // namespace fw

namespace game {

class Level_241 : public Level {
    FW_CLASS(Level_241)
public:
    // Local z of a decoy while it is dragged, parent units.
    static constexpr float kDragZ = 6.f;
    // Each half of the foam's fade, seconds.
    static constexpr float kCreamFadeSeconds = 0.1f;

    fw::Ref<fw::Node> objBefore, objAfter;  // before / after pair
    fw::Ref<fw::Image> cream;               // the foam
    fw::Sprite creamAfter;                  // its picture once shaved
    fw::Ref<fw::Node> objDrag1, objDrag2;   // decoys

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objBefore", objBefore);
        r.field("objAfter", objAfter);
        r.field("cream", cream);
        r.field("creamAfter", creamAfter);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.handler("DragItem", &Level_241::DragItem);
        r.handler("EndDrag", &Level_241::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objBefore", &objBefore},
                           {"objAfter", &objAfter},
                           {"cream", &cream},
                           {"objDrag1", &objDrag1},
                           {"objDrag2", &objDrag2}});
    }

    void Start() override { homes_.Add({objDrag1, objDrag2}); }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(objBefore, objAfter);
        idiom::FadeToPicture(cream, creamAfter, kCreamFadeSeconds);
        if (idiom::Live(this)) idiom::WinCheck();
    }

    void DragItem(fw::Node* node) { idiom::LiftFollowAt(node, kDragZ); }

    void EndDrag(fw::Node* node) { idiom::LiftMiss(node, homes_); }

private:
    idiom::Homes homes_;
};

FW_REGISTER(Level_241);

}  // namespace game
