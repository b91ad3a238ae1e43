// Level_57: party make-up. Passing the lipstick over her lips paints them (the red fades
// in and the lips start answering taps); from then on letting go of the lipstick anywhere
// finishes the level. A lipstick let go of before it touched the lips goes back with a fail.
#include <vector>

#include "idioms/Idioms.h"
#include "levels/target_drop/TurnedDragLevel.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

class Level_57 : public TurnedDragLevel {
    FW_CLASS(Level_57)
public:
    fw::Ref<fw::Node> lip;     // the lips; their relay wakes once they are painted
    fw::Ref<fw::Node> lipss;   // the paint, faded in
    std::vector<fw::Ref<fw::Node>> decoys;  // the other make-up, bound with their path
    bool check = false;        // done
    bool checkFirst = false;   // the lips were painted

    // The paint fades in over this, seconds.
    static constexpr float kPaintSeconds = 1.f;

    void Reflect(fw::Reflector& r) override {
        TurnedDragLevel::Reflect(r);
        r.field("lip", lip);
        r.field("lipss", lipss);
        r.field("decoys", decoys);
        r.handler("DragDecoy", &Level_57::DragDecoy);
        r.handler("EndDragDecoy", &Level_57::EndDragDecoy);
        r.handler("DragItem", &Level_57::DragItem);
        r.handler("EndDragItemWithTarget", &Level_57::EndDragItemWithTarget);
    }

    void Validate(fw::ValidationReport& report) const override {
        TurnedDragLevel::Validate(report);
        idiom::Need(report, {{"lip", &lip},
                           {"lipss", &lipss}});
        if (lipss && !lipss->GetComponent<fw::Image>()) report.Problem("lipss has no Image");
    }

    void Start() override {
        TurnedDragLevel::Start();
        check = checkFirst = false;
        idiom::LockRelay(lip);   // the lips answer only once painted
        decoys_.Reset(decoys);
    }

    // The other make-up ("Level_57.DragDecoy(Before/Comb)"): follows, then fails and goes back.
    void DragDecoy(fw::Node* node) { if (!check) decoys_.Drag(node); }
    void EndDragDecoy(fw::Node* node) { if (!check) decoys_.End(node); }

    void DragItem() {
        if (check) return;
        idiom::FollowHidingHint(this, objDrag, rotationZ);
        if (checkFirst || !idiom::Dropped(objDrag, target, offset)) return;
        idiom::UnlockRelay(lip);
        if (fw::Image* img = lipss ? lipss->GetComponent<fw::Image>() : nullptr) {
            fw::Ref<fw::Image> ref = img;
            fw::Tw::To([img] { return img->color.a; }, [img](float a) { img->color.a = a; }, 1.f,
                       kPaintSeconds, ref);
        }
        checkFirst = true;
    }

    void EndDragItemWithTarget() {
        if (check) return;
        if (objDrag) objDrag->SetRotation(rotationZ);
        idiom::SnapBack(objDrag, posDefault);
        if (!checkFirst) {
            idiom::PlayFail();
            return;
        }
        idiom::WinCheck();
        check = true;
    }

private:
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_57);

}  // namespace game
