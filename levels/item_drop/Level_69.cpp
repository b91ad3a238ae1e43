// Level_69: the little dragon has lost its fire. A chili pepper, tipped over its mouth while
// dragged, brings the flame back; the pepper always goes back to its plate afterwards. The
// two trays and the two glasses on the table are decoys.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// No done-flag guard: the pepper goes home with its own angles whatever happened before.

class Level_69 : public Level {
    FW_CLASS(Level_69)
public:
    fw::Ref<fw::Node> Pepper, Pos, Mc1, Mc2;     // dragged pepper, the mouth, dragon before/after
    fw::Ref<fw::Node> TrayLeft, TrayRight, Table;             // decoys and their home parent
    fw::Ref<fw::Node> GlassLeft, GlassRight, ParentGlass;     // decoys and their home parent
    fw::Ref<fw::Node> ParentItem;                // drag parent of the decoys
    fw::Vec2 v, v1, v2, v3, v4;                  // defaults: pepper, trays, glasses
    fw::Vec3 angles;                             // the pepper's stored local angles
    bool boolItem = false;

    // Reach of the mouth, world units.
    static constexpr float kRadius = 0.68f;
    // The pepper tips over while dragged, degrees.
    static constexpr float kPourAngle = 120.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Pepper", Pepper);
        r.field("Pos", Pos);
        r.field("Mc1", Mc1);
        r.field("Mc2", Mc2);
        r.field("TrayLeft", TrayLeft);
        r.field("TrayRight", TrayRight);
        r.field("Table", Table);
        r.field("GlassLeft", GlassLeft);
        r.field("GlassRight", GlassRight);
        r.field("ParentGlass", ParentGlass);
        r.field("ParentItem", ParentItem);
        r.handler("DragItem", &Level_69::DragItem);
        r.handler("EndDrag", &Level_69::EndDrag);
        r.handler("DragTrayLeft", &Level_69::DragTrayLeft);
        r.handler("EndDragTrayLeft", &Level_69::EndDragTrayLeft);
        r.handler("DragTrayRight", &Level_69::DragTrayRight);
        r.handler("EndDragTrayRight", &Level_69::EndDragTrayRight);
        r.handler("DragGlassLeft", &Level_69::DragGlassLeft);
        r.handler("EndDragGlassLeft", &Level_69::EndDragGlassLeft);
        r.handler("DragGlassRight", &Level_69::DragGlassRight);
        r.handler("EndDragGlassRight", &Level_69::EndDragGlassRight);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Pepper", &Pepper},
                           {"Pos", &Pos},
                           {"Mc1", &Mc1},
                           {"Mc2", &Mc2},
                           {"TrayLeft", &TrayLeft},
                           {"TrayRight", &TrayRight},
                           {"Table", &Table},
                           {"GlassLeft", &GlassLeft},
                           {"GlassRight", &GlassRight},
                           {"ParentGlass", &ParentGlass},
                           {"ParentItem", &ParentItem}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Pepper);
        angles = Pepper->localEuler;
        v1 = idiom::DefaultPosition(TrayLeft);
        v2 = idiom::DefaultPosition(TrayRight);
        v3 = idiom::DefaultPosition(GlassLeft);
        v4 = idiom::DefaultPosition(GlassRight);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        Pepper->localEuler = {0, 0, kPourAngle};
        idiom::Follow(Pepper);
    }

    void EndDrag() {
        const bool hit = idiom::Dropped(Pepper, Pos, kRadius);
        idiom::SnapBack(Pepper, v);
        Pepper->localEuler = {angles.x, angles.y, 0};
        if (hit)
            idiom::ItemSuccess(this, boolItem, {Mc1}, {Mc2});
        else
            idiom::PlayFail();
    }

    void DragTrayLeft() { DragDecoy(TrayLeft); }

    void EndDragTrayLeft() { EndDragDecoy(TrayLeft, Table, v1); }

    void DragTrayRight() { DragDecoy(TrayRight); }

    void EndDragTrayRight() { EndDragDecoy(TrayRight, Table, v2); }

    void DragGlassLeft() { DragDecoy(GlassLeft); }

    void EndDragGlassLeft() { EndDragDecoy(GlassLeft, ParentGlass, v3); }

    void DragGlassRight() { DragDecoy(GlassRight); }

    void EndDragGlassRight() { EndDragDecoy(GlassRight, ParentGlass, v4); }

private:
    void DragDecoy(fw::Node* n) {
        if (boolItem) return;
        idiom::FollowUnder(n, ParentItem);
    }

    void EndDragDecoy(fw::Node* n, fw::Node* home, fw::Vec2 def) {
        if (boolItem) return;
        idiom::MissHome(n, home, def);
    }
};

FW_REGISTER(Level_69);

}  // namespace game
