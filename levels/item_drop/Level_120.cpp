// Level_120: a dusty magic lamp. Rubbing it with the cloth (twenty little strokes along the
// lamp, in one go) calls the genie. The coin is a decoy; the ribbon of the gift can be pulled
// but springs back; the gift wobbles when tapped; the cupboard's two doors open one at a time.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

// Every drag event with the finger over the lamp is one stroke; elsewhere the cloth stays.

// The ribbon springs back onto the gift without a sound.

class Level_120 : public Level {
    FW_CLASS(Level_120)
public:
    fw::Ref<fw::Node> Item1;                     // the cloth that rubs the lamp
    fw::Ref<fw::Node> Item;                      // decoy: the coin
    fw::Ref<fw::Node> Bow, Bow1, Parent, Parent1;  // the gift, its ribbon, home and drag parents
    fw::Ref<fw::Node> Fridge1, Fridge2, Fridge3, Fridge4;  // top shut/open, bottom shut/open
    fw::ClipPtr audioClip;                       // the cupboard doors
    fw::Vec3 v, v1, v2;                          // stored local (x, y, z): Item, Item1, Bow1
    int k = 0;                                   // taps on the gift
    int k1 = 0;                                  // strokes of the current rub
    bool boolItem = false;

    // The band of the lamp, world x, and the height the cloth keeps on it, world y.
    static constexpr float kBandMinX = -0.2f;
    static constexpr float kBandMaxX = 0.5f;
    static constexpr float kRubY = -0.7f;
    // Strokes that wake the genie.
    static constexpr int kStrokes = 20;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item1", Item1);
        r.field("Item", Item);
        r.field("Bow", Bow);
        r.field("Bow1", Bow1);
        r.field("Parent", Parent);
        r.field("Parent1", Parent1);
        r.field("Fridge1", Fridge1);
        r.field("Fridge2", Fridge2);
        r.field("Fridge3", Fridge3);
        r.field("Fridge4", Fridge4);
        r.field("audioClip", audioClip);
        r.handler("DragItem1", &Level_120::DragItem1);
        r.handler("EndDrag1", &Level_120::EndDrag1);
        r.handler("DragItem", &Level_120::DragItem);
        r.handler("EndDrag", &Level_120::EndDrag);
        r.handler("DragBow", &Level_120::DragBow);
        r.handler("EndDragBow", &Level_120::EndDragBow);
        r.handler("Tap_Bow", &Level_120::Tap_Bow);
        r.handler("TapFridge1", &Level_120::TapFridge1);
        r.handler("TapFridge2", &Level_120::TapFridge2);
        r.handler("TapFridge3", &Level_120::TapFridge3);
        r.handler("TapFridge4", &Level_120::TapFridge4);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item1", &Item1},
                           {"Item", &Item},
                           {"Bow", &Bow},
                           {"Bow1", &Bow1},
                           {"Parent", &Parent},
                           {"Parent1", &Parent1},
                           {"Fridge1", &Fridge1},
                           {"Fridge2", &Fridge2},
                           {"Fridge3", &Fridge3},
                           {"Fridge4", &Fridge4}});
    }

    void Start() override {
        v = Item->localPosition;
        v1 = Item1->localPosition;
        v2 = Bow1->localPosition;
        k = 0;
        k1 = 0;
        boolItem = false;
    }

    void DragItem1() {
        if (boolItem) return;
        const fw::Vec3 p = idiom::PointerWorld();
        if (p.x < kBandMinX || p.x > kBandMaxX) return;
        Item1->SetPosition({p.x, kRubY, 0});
        ++k1;
    }

    void EndDrag1() {
        if (boolItem) return;
        Item1->localPosition = v1;
        if (k1 >= kStrokes) {
            boolItem = true;
            HideHint();
            idiom::WinCheck();
        } else {
            k1 = 0;
            idiom::PlayFail();
        }
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
    }

    void EndDrag() {
        if (boolItem) return;
        idiom::PlayFail();
        Item->localPosition = v;
    }

    void DragBow() {
        if (boolItem) return;
        idiom::FollowUnder(Bow1, Parent1);
    }

    void EndDragBow() {
        if (boolItem) return;
        idiom::GoHome(Bow1, Parent);
        Bow1->localPosition = v2;
    }

    void Tap_Bow() {
        if (boolItem) return;
        idiom::PlayTap();
        ++k;
        idiom::Shake(Bow, idiom::Escalate(k, {2, 3, 5}));
    }

    void TapFridge1() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        idiom::Hide(Fridge1);
        idiom::ShowAll({Fridge2, Fridge3});
        idiom::Hide(Fridge4);
    }

    void TapFridge2() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        idiom::Show(Fridge1);
        idiom::Hide(Fridge2);
    }

    void TapFridge3() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        idiom::Show(Fridge1);
        idiom::HideAll({Fridge2, Fridge3});
        idiom::Show(Fridge4);
    }

    void TapFridge4() {
        if (boolItem) return;
        idiom::PlayClip(audioClip);
        idiom::Show(Fridge3);
        idiom::Hide(Fridge4);
    }
};

FW_REGISTER(Level_120);

}  // namespace game
