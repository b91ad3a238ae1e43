// Level_92: a kitten in the rain wants to go in. It only goes through the door once the door
// is open; the door opens and closes with a tap.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// The shut door was tapped: it swings open.

// The open door was tapped: it shuts again.

class Level_92 : public Level {
    FW_CLASS(Level_92)
public:
    fw::Ref<fw::Node> ParentMC, Pos;             // the dragged kitten, the doorway
    fw::Ref<fw::Node> Parent, Parent1;           // the kitten's group outside, the kitten inside
    fw::Ref<fw::Node> DoorOpen, DoorClose;       // the two pictures of the door
    fw::ClipPtr audioClip;                       // the door's creak
    fw::Vec2 v;
    bool boolDoor = true;                        // the door is shut (set in the template)
    bool boolItem = false;

    // Reach of the doorway, world units.
    static constexpr float kRadius = 1.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("ParentMC", ParentMC);
        r.field("Pos", Pos);
        r.field("Parent", Parent);
        r.field("Parent1", Parent1);
        r.field("DoorOpen", DoorOpen);
        r.field("DoorClose", DoorClose);
        r.field("audioClip", audioClip);
        r.field("boolDoor", boolDoor);
        r.handler("DragItem", &Level_92::DragItem);
        r.handler("EndDrag", &Level_92::EndDrag);
        r.handler("TapDoorClose", &Level_92::TapDoorClose);
        r.handler("TapDoorOpen", &Level_92::TapDoorOpen);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"ParentMC", &ParentMC},
                           {"Pos", &Pos},
                           {"Parent", &Parent},
                           {"Parent1", &Parent1},
                           {"DoorOpen", &DoorOpen},
                           {"DoorClose", &DoorClose}});
    }

    void Start() override {
        v = idiom::DefaultPosition(ParentMC);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(ParentMC);
    }

    void EndDrag() {
        if (boolItem) return;
        if (!boolDoor && idiom::Dropped(ParentMC, Pos, kRadius))
            idiom::ItemSuccess(this, boolItem, {Parent}, {Parent1});
        else
            idiom::Miss(ParentMC, v);
    }

    void TapDoorClose() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        boolDoor = false;
        idiom::Show(DoorOpen);
        idiom::Hide(DoorClose);
    }

    void TapDoorOpen() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        boolDoor = true;
        idiom::Hide(DoorOpen);
        idiom::Show(DoorClose);
    }
};

FW_REGISTER(Level_92);

}  // namespace game
