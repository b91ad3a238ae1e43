// Level_130: the keys are lost. They lie under the ball: pull the ball well away from where
// it lay and the level is won; a small nudge sends it back. The hat and the box hide
// nothing and always go back.
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_130 : public Level {
    FW_CLASS(Level_130)
public:
    fw::Ref<fw::Node> objBall;
    fw::Ref<fw::Node> objDrag1, objDrag2;  // decoys
    std::vector<fw::Ref<fw::Node>> decoys;  // more of them (template), bound like those two
    fw::Vec2 posDefault, posDefault1, posDefault2;

    // How far the ball must leave its place, parent units (strictly more).
    static constexpr float kAwayDistance = 100.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objBall", objBall);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.field("decoys", decoys);
        r.handler("DragBall", &Level_130::DragBall);
        r.handler("EndDragBall", &Level_130::EndDragBall);
        r.handler("DragItem", &Level_130::DragItem);
        r.handler("EndDrag", &Level_130::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objBall", &objBall},
                           {"objDrag1", &objDrag1},
                           {"objDrag2", &objDrag2}});
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objBall);
        posDefault1 = idiom::DefaultPosition(objDrag1);
        posDefault2 = idiom::DefaultPosition(objDrag2);
        homes_ = {};
        homes_.Add({objDrag1, objDrag2});
        for (auto& d : decoys) homes_.Add(d);
    }

    void DragBall() {
        if (IsHintShown()) HideHint();
        idiom::FollowZ(objBall);
    }

    void EndDragBall() {
        if (!idiom::Passes(idiom::Drop::Beyond, idiom::LocalDistance(objBall, posDefault),
                            kAwayDistance)) {
            idiom::Miss(objBall, posDefault);
            return;
        }
        idiom::WinCheck();
        idiom::LockRelay(objBall);
    }

    void DragItem(fw::Node* node) { idiom::FollowHidingHint(this, node); }

    void EndDrag(fw::Node* node) { homes_.Miss(node); }

private:
    idiom::Homes homes_;
};

FW_REGISTER(Level_130);

}  // namespace game
