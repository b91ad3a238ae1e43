// Level_194: breakfast for grandpa, in two steps. The raw egg held over the hot pan fries
// while the finger is down; only the fried egg, dropped on grandpa's plate, is breakfast. A
// raw egg left on the plate just lies there.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Sprite.h"

namespace game {

// Over the pan the egg fries; the sizzle plays once per drag.

class Level_194 : public Level {
    FW_CLASS(Level_194)
public:
    fw::Ref<fw::Node> Item, Pos, Pos1, Item1;    // the egg, the pan, the plate, breakfast served
    fw::Ref<fw::Node> Hint, Hint1, Hint2;        // the hint's pictures: pan, plate, plate again
    fw::Sprite Spr;                              // the fried egg
    fw::ClipPtr audioClip;                       // the sizzle
    fw::Vec2 v;
    bool boolItem = false;                       // served
    bool boolItem1 = false;                      // fried
    bool isPlayAudio = false;                    // the sizzle played in this drag

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Pos1", Pos1);
        r.field("Item1", Item1);
        r.field("Hint", Hint);
        r.field("Hint1", Hint1);
        r.field("Hint2", Hint2);
        r.field("Spr", Spr);
        r.field("audioClip", audioClip);
        r.handler("DragItem", &Level_194::DragItem);
        r.handler("EndDrag", &Level_194::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item},
                           {"Pos", &Pos},
                           {"Pos1", &Pos1},
                           {"Item1", &Item1},
                           {"Hint", &Hint},
                           {"Hint1", &Hint1},
                           {"Hint2", &Hint2}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        boolItem = false;
        boolItem1 = false;
        isPlayAudio = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
        if (!idiom::Dropped(Item, Pos, idiom::kDropRadius)) return;
        idiom::SetPicture(Item, Spr);
        boolItem1 = true;
        idiom::Replace(Hint, Hint1);
        if (!isPlayAudio) {
            isPlayAudio = true;
            idiom::PlayClip(audioClip);
        }
    }

    void EndDrag() {
        if (boolItem) return;
        isPlayAudio = false;
        const bool onPlate = idiom::Dropped(Item, Pos1, idiom::kDropRadius);
        if (onPlate && boolItem1) {
            idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
            return;
        }
        if (onPlate) return;  // a raw egg on the plate stays where it was put
        idiom::SnapBack(Item, v);
        if (boolItem1) {
            idiom::HideAll({Hint, Hint1});
            idiom::Show(Hint2);
        } else {
            idiom::HideAll({Hint1, Hint2});
            idiom::Show(Hint);
        }
        idiom::PlayFail();
    }
};

FW_REGISTER(Level_194);

}  // namespace game
