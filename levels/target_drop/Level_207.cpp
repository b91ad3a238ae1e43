// Level_207: the baby is crying. The bottle or the teddy, either one brought to the baby,
// calms it (both lock, the level is won); a second later the given one lies on the
// blanket. Brought anywhere else, each goes back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_207 : public Level {
    FW_CLASS(Level_207)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, target;
    float offset = 0.86f;      // reach of the baby, world units (template)
    fw::Vec2 posDefault1, posDefault2;

    // Where the given object comes to lie, a second after the drop (parent units, degrees).
    static constexpr fw::Vec3 kRestPosition{50, -300, 0};
    static constexpr float kRestAngle = 80.f;
    static constexpr float kRestDelaySeconds = 1.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag1", objDrag1);
        r.field("objDrag2", objDrag2);
        r.field("target", target);
        r.field("offset", offset);
        r.handler("DragItem", &Level_207::DragItem);
        r.handler("EndDrag", &Level_207::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag1", &objDrag1},
                           {"objDrag2", &objDrag2},
                           {"target", &target}});
    }

    void Start() override {
        posDefault1 = idiom::DefaultPosition(objDrag1);
        posDefault2 = idiom::DefaultPosition(objDrag2);
        homes_.Add({objDrag1, objDrag2});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::WinCheck();
    }

    void DragItem(fw::Node* node) { idiom::FollowHidingHint(this, node); }

    void EndDrag(fw::Node* node) {
        if (!idiom::Dropped(node, target, offset)) {
            homes_.Miss(node);
            return;
        }
        idiom::LockRelay(objDrag1);
        idiom::LockRelay(objDrag2);
        idiom::Report(this);
        fw::Ref<fw::Node> given = node;
        idiom::After(this, kRestDelaySeconds, [given] {
            if (!given) return;
            given->localPosition = kRestPosition;
            given->localEuler = {0, 0, kRestAngle};
        });
    }

private:
    idiom::Homes homes_;
};

FW_REGISTER(Level_207);

}  // namespace game
