// Level_294: shake the object with three taps, each harder and with its own sound; the third
// brings Obj out and solves the level. A tool nearby can be dragged about, but it always
// goes back home. Nothing answers once solved.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_294 : public Level {
    FW_CLASS(Level_294)
public:
    fw::Ref<fw::Node> Item;                      // the tapped and shaken object
    fw::Ref<fw::Node> Obj;                       // what the third shake brings out
    fw::Ref<fw::Node> Item1;                     // decoy
    fw::Ref<fw::Node> ParentItem, ParentItem1;   // the decoy's drag parent and home parent
    fw::ClipPtr audioClip;                       // played on every tap
    fw::Vec2 v1;                                 // the decoy's default position
    bool done = false;
    int k = 0;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Obj", Obj);
        r.field("Item1", Item1);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.field("audioClip", audioClip);
        r.handler("TapItem", &Level_294::TapItem);
        r.handler("DragItem1", &Level_294::DragItem1);
        r.handler("EndDragItem1", &Level_294::EndDragItem1);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Obj", &Obj},
                           {"Item1", &Item1},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1}});
    }

    void Start() override {
        v1 = idiom::DefaultPosition(Item1);
        done = false;
    }

    void TapItem() {
        if (done) return;
        idiom::PlayClip(audioClip);
        ++k;
        if (k < 3) {
            idiom::Shake(Item, idiom::Escalate(k, {1, 1.2f}));
            return;
        }
        idiom::Shake(Item, 1.4f);
        idiom::Show(Obj);
        done = true;
        HideHint();
        idiom::WinCheck();
    }

    void DragItem1() {
        if (done) return;
        idiom::FollowUnder(Item1, ParentItem);
    }

    void EndDragItem1() {
        if (done) return;
        idiom::MissHome(Item1, ParentItem1, v1);
    }
};

FW_REGISTER(Level_294);

}  // namespace game
