// Level_120: a dusty magic lamp. Rubbing it with the cloth (twenty little strokes along the
// lamp, in one go) calls the genie. The coin is a decoy; the ribbon of the gift can be pulled
// but springs back; the gift wobbles when tapped; the cupboard's two doors open one at a time.
#pragma once
#include "core/Level.h"

namespace game {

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

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem1();
    void EndDrag1();
    void DragItem();
    void EndDrag();
    void DragBow();
    void EndDragBow();
    void Tap_Bow();
    void TapFridge1();
    void TapFridge2();
    void TapFridge3();
    void TapFridge4();
};

}  // namespace game
