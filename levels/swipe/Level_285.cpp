// Level_285: the bananas hang on a rope high above the monkey. A slide across the rope (a
// node tagged "link") cuts it and the bunch drops. The scissors are a decoy: while they are
// held the rope cannot be cut at all, and they go back to the table when let go.
#include "core/Level.h"
#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_285 : public Level {
    FW_CLASS(Level_285)
public:
    fw::Ref<fw::Node> Cord, Cord1;                   // the bananas on the rope, the cut rope
    fw::Ref<fw::Node> Item1;                         // decoy: the scissors
    fw::Ref<fw::Node> ParentItem, ParentItem1;       // drag parent, home parent of Item1
    fw::Ref<fw::Collider2D> colliders;               // the rope's link, off while Item1 is held
    fw::Vec2 v1;                                     // default position of Item1
    bool boolItem = false;                           // cut
    bool boolItem1 = false;                          // Item1 is being dragged
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Cord", Cord);
        r.field("Cord1", Cord1);
        r.field("Item1", Item1);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.field("colliders", colliders);
        r.handler("DragItem1", &Level_285::DragItem1);
        r.handler("EndDragItem1", &Level_285::EndDragItem1);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Cord", &Cord},
                           {"Cord1", &Cord1},
                           {"Item1", &Item1},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1},
                           {"colliders", &colliders}});
    }

    void Start() override {
        v1 = idiom::DefaultPosition(Item1);
        boolItem = false;
        boolItem1 = false;
        audioSource = idiom::LevelAudio(this);
    }

    void FixedUpdate() override {
        if (boolItem || boolItem1 || !idiom::Live(this)) return;
        fw::Node* link = idiom::LinkUnderPointer(node());
        if (!link || !Lv30_Swipe::swipe) return;
        link->Destroy();
        boolItem = true;
        Lv30_Swipe::swipe = false;
        idiom::Replace(Cord, Cord1);
        if (auto* slide = node()->GetComponent<Lv30_Swipe>()) slide->SetEnabled(false);
        HideHint();
        idiom::WinCheck();
    }

    void DragItem1() {
        if (boolItem) return;
        if (colliders) colliders->SetEnabled(false);
        boolItem1 = true;
        idiom::FollowUnder(Item1, ParentItem);
    }

    void EndDragItem1() {
        if (boolItem) return;
        if (colliders) colliders->SetEnabled(true);
        boolItem1 = false;
        idiom::MissHome(Item1, ParentItem1, v1);
    }
};

FW_REGISTER(Level_285);

}  // namespace game
