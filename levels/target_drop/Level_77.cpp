// Level_77: the student squints at his test. His glasses lie on the floor: brought close to
// his eyes during the drag they are on (at once), or let go within reach of them; then the
// test gets its answer. Glasses let go elsewhere go back.
#include <vector>

#include "idioms/Idioms.h"
#include "levels/target_drop/TurnedDragLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_77 : public TurnedDragLevel {
    FW_CLASS(Level_77)
public:
    std::vector<fw::Ref<fw::Node>> decoys;  // other things on the floor, bound with their path
    fw::Ref<fw::Node> testBefore, testAfter;
    bool isWin = false;          // put on during the drag

    // Reach of the eyes during the drag, world units.
    static constexpr float kDragRadius = 0.5f;

    void Reflect(fw::Reflector& r) override {
        TurnedDragLevel::Reflect(r);
        r.field("testBefore", testBefore);
        r.field("testAfter", testAfter);
        r.field("decoys", decoys);
        r.handler("DragDecoy", &Level_77::DragDecoy);
        r.handler("EndDragDecoy", &Level_77::EndDragDecoy);
        r.handler("DragItem", &Level_77::DragItem);
        r.handler("EndDrag", &Level_77::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        TurnedDragLevel::Validate(report);
        idiom::Need(report, {{"testBefore", &testBefore},
                           {"testAfter", &testAfter}});
    }

    void Start() override {
        TurnedDragLevel::Start();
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
