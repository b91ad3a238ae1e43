// Level_77: the student squints at his test. His glasses lie on the floor: brought close to
// his eyes during the drag they are on (at once), or let go within reach of them; then the
// test gets its answer. Glasses let go elsewhere go back.
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_77 : public Level {
    FW_CLASS(Level_77)
public:
    fw::Ref<fw::Node> objDrag, target;
    std::vector<fw::Ref<fw::Node>> decoys;  // other things on the floor, bound with their path
    fw::Ref<fw::Node> testBefore, testAfter;
    float offset = 0.86f;        // reach of the eyes at the end of a drag, world units (template)
    float rotationZ = 0;         // world angle while dragged (template)
    bool isPosVZero = false;     // template: the angle after a drag is 0 rather than rotationZ
    fw::Vec2 posDefault;
    bool isWin = false;          // put on during the drag

    // Reach of the eyes during the drag, world units.
    static constexpr float kDragRadius = 0.5f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("testBefore", testBefore);
        r.field("testAfter", testAfter);
        r.field("offset", offset);
        r.field("rotationZ", rotationZ);
        r.field("isPosVZero", isPosVZero);
        r.field("decoys", decoys);
        r.handler("DragDecoy", &Level_77::DragDecoy);
        r.handler("EndDragDecoy", &Level_77::EndDragDecoy);
        r.handler("DragItem", &Level_77::DragItem);
        r.handler("EndDrag", &Level_77::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"target", &target},
                           {"testBefore", &testBefore},
                           {"testAfter", &testAfter}});
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
        isWin = false;
        decoys_.Reset(decoys);
    }

    // The other things ("Level_77.DragDecoy(Before/Books)"): follow, then fail and go back.
    void DragDecoy(fw::Node* node) { if (!isWin) decoys_.Drag(node); }
    void EndDragDecoy(fw::Node* node) { if (!isWin) decoys_.End(node); }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::Replace(testBefore, testAfter);
        idiom::WinCheck();
    }

    void DragItem() {
        if (isWin) return;
        idiom::FollowHidingHint(this, objDrag, rotationZ);
        if (!idiom::Dropped(objDrag, target, kDragRadius)) return;
        isWin = true;
        idiom::TargetSuccess(this, {objDrag});
    }

    void EndDrag() {
        if (isWin) return;
        if (objDrag) objDrag->SetRotation(isPosVZero ? 0.f : rotationZ);
        if (idiom::Dropped(objDrag, target, offset)) {
            idiom::TargetSuccess(this, {objDrag});
            return;
        }
        idiom::Miss(objDrag, posDefault);
    }

private:
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_77);

}  // namespace game
