// Level_297: a little bird is caught by a kite string tied to the fence. A slide across the
// string (a node tagged "link") cuts it and the bird flies off. The scissors and the saw
// are decoys: while either is held the string cannot be cut, and they go back when let go.
#include "core/Level.h"
#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_297 : public Level {
    FW_CLASS(Level_297)
public:
    fw::Ref<fw::Node> Cord, Cord1;                   // the tangled string, its cut ends
    fw::Ref<fw::Node> Item1, Item2;                  // decoys: the scissors, the saw
    fw::Ref<fw::Node> ParentItem, ParentItem1;       // drag parent, home parent of Item1
    fw::Ref<fw::Collider2D> colliders;               // the string's link, off while a decoy is held
    fw::Vec2 v1, v2;                                 // default positions of Item1 and Item2
    bool boolItem = false;                           // cut
    bool boolItem1 = false;                          // a decoy is being dragged
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Cord", Cord);
        r.field("Cord1", Cord1);
        r.field("Item1", Item1);
        r.field("Item2", Item2);
        r.field("ParentItem", ParentItem);
        r.field("ParentItem1", ParentItem1);
        r.field("colliders", colliders);
        r.handler("DragItem1", &Level_297::DragItem1);
        r.handler("EndDragItem1", &Level_297::EndDragItem1);
        r.handler("DragItem2", &Level_297::DragItem2);
        r.handler("EndDragItem2", &Level_297::EndDragItem2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Cord", &Cord},
                           {"Cord1", &Cord1},
                           {"Item1", &Item1},
                           {"Item2", &Item2},
                           {"ParentItem", &ParentItem},
                           {"ParentItem1", &ParentItem1},
                           {"colliders", &colliders}});
    }

    void Start() override {
        v1 = idiom::DefaultPosition(Item1);
        v2 = idiom::DefaultPosition(Item2);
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
        Hold(true);
        idiom::FollowUnder(Item1, ParentItem);
    }

    void EndDragItem1() {
        if (boolItem) return;
        Hold(false);
        idiom::MissHome(Item1, ParentItem1, v1);
    }

    void DragItem2() {
        if (boolItem) return;
        Hold(true);
        idiom::Follow(Item2);
    }

    void EndDragItem2() {
        if (boolItem) return;
        Hold(false);
        idiom::Miss(Item2, v2);
    }

private:
    void Hold(bool held) {
        if (colliders) colliders->SetEnabled(!held);
        boolItem1 = held;
    }
};

FW_REGISTER(Level_297);

}  // namespace game
