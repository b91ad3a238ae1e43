// Level_57: party make-up. Passing the lipstick over her lips paints them (the red fades
// in and the lips start answering taps); from then on letting go of the lipstick anywhere
// finishes the level. A lipstick let go of before it touched the lips goes back with a fail.
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

class Level_57 : public Level {
    FW_CLASS(Level_57)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> lip;     // the lips; their relay wakes once they are painted
    fw::Ref<fw::Node> lipss;   // the paint, faded in
    std::vector<fw::Ref<fw::Node>> decoys;  // the other make-up, bound with their path
    float offset = 0.86f;      // reach of the lips, world units (template)
    float rotationZ = 0;       // world angle while dragged (template)
    bool isPosVZero = false;   // template; kept for the family's common fields
    fw::Vec2 posDefault;
    bool check = false;        // done
    bool checkFirst = false;   // the lips were painted

    // The paint fades in over this, seconds.
    static constexpr float kPaintSeconds = 1.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("lip", lip);
        r.field("lipss", lipss);
        r.field("offset", offset);
        r.field("rotationZ", rotationZ);
        r.field("isPosVZero", isPosVZero);
        r.field("decoys", decoys);
        r.handler("DragDecoy", &Level_57::DragDecoy);
        r.handler("EndDragDecoy", &Level_57::EndDragDecoy);
        r.handler("DragItem", &Level_57::DragItem);
        r.handler("EndDragItemWithTarget", &Level_57::EndDragItemWithTarget);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"target", &target},
                           {"lip", &lip},
                           {"lipss", &lipss}});
        if (lipss && !lipss->GetComponent<fw::Image>()) report.Problem("lipss has no Image");
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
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
