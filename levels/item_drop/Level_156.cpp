// Level_156: a wilted flower by the shed. The bucket of water held right over the flower
// tips and pours while the finger is still down; set down near enough, it waters the flower
// just the same.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_156 : public Level {
    FW_CLASS(Level_156)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the bucket, the spot over the flower, the pour
    fw::Vec3 v;                                  // the bucket's stored local (x, y, z)
    fw::Vec3 angles;                             // and its stored local angles
    bool boolItem = false;

    // Held this close the bucket pours at once, world units.
    static constexpr float kPourRadius = 0.25f;
    // Tilt of the pouring bucket, degrees.
    static constexpr float kPourAngle = -110.f;
    // The pour runs this long before the level is won, seconds.
    static constexpr float kPourSeconds = 0.5f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.handler("DragItem", &Level_156::DragItem);
        r.handler("EndDrag", &Level_156::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
    }

    void Start() override {
        v = Item->localPosition;
        angles = Item->localEuler;
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
        if (idiom::Dropped(Item, Pos, kPourRadius)) {
            Item->localEuler = {angles.x, angles.y, kPourAngle};
            idiom::Show(Item1);
            boolItem = true;
            idiom::After(this, kPourSeconds, [this] {
                HideHint();
                idiom::WinCheck();
            });
        } else {
            Item->localEuler = {0, 0, 0};
        }
    }

    void EndDrag() {
        if (boolItem) return;
        const bool near = idiom::Dropped(Item, Pos, idiom::kDropRadius);
        idiom::SnapBack(Item, v, {0, 0, 0});
        if (near) {
            boolItem = true;
            HideHint();
            idiom::WinCheck();
        } else {
            idiom::PlayFail();
        }
    }
};

FW_REGISTER(Level_156);

}  // namespace game
