// Level_217: a stack of plain pancakes. The honey pot tips over while it is held near them
// and, let go close enough, drizzles them with honey.
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// A miss sends the pot home without touching its angles.

class Level_217 : public Level {
    FW_CLASS(Level_217)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the honey pot, the pancakes, the drizzle
    std::vector<fw::Ref<fw::Node>> decoys;       // bound with their path: DragDecoy(Before/Salt)
    fw::Vec2 v;
    fw::Vec3 angles;                             // the pot's stored local angles
    bool boolItem = false;

    // Reach of the pancakes, world units.
    static constexpr float kRadius = 1.1f;
    // The pot tips within this distance, world units, to this angle, degrees.
    static constexpr float kTipRadius = 0.86f;
    static constexpr float kTipAngle = 120.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.field("decoys", decoys);
        r.handler("DragDecoy", &Level_217::DragDecoy);
        r.handler("EndDragDecoy", &Level_217::EndDragDecoy);
        r.handler("DragItem", &Level_217::DragItem);
        r.handler("EndDrag", &Level_217::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        angles = Item->localEuler;
        boolItem = false;
        decoys_.Reset(decoys);
    }

    void DragDecoy(fw::Node* node) { if (!boolItem) decoys_.Drag(node); }
    void EndDragDecoy(fw::Node* node) { if (!boolItem) decoys_.End(node); }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
        if (idiom::Dropped(Item, Pos, kTipRadius))
            Item->localEuler = {0, 0, kTipAngle};
        else
            Item->localEuler = {angles.x, angles.y, 0};
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Item, Pos, kRadius))
            idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
        else
            idiom::Miss(Item, v);
    }

private:
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_217);

}  // namespace game
