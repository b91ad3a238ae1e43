/*
 * Counts taps in k and lets the count choose the step: a cloud for each of the first two, then the
 * last cloud together with the whole ending. The decoy drag is separate: it uses only FruitBasket
 * and v and never changes the count.
 */
#include "early_levels/Lv24_TapCloud.h"

#include "behaviours/Characters.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv24_TapCloud);

void Lv24_TapCloud::Reflect(fw::Reflector& r) {
    r.field("Cloud1", Cloud1);
    r.field("Cloud2", Cloud2);
    r.field("Cloud3", Cloud3);
    r.field("Cloud", Cloud);
    r.field("Nc1", Nc1);
    r.field("Nc2", Nc2);
    r.field("Wife1", Wife1);
    r.field("Wife2", Wife2);
    r.field("Image1", Image1);
    r.field("Image2", Image2);
    r.field("Img", Img);
    r.field("Sun", Sun);
    r.field("Effect", Effect);
    r.field("FruitBasket", FruitBasket);
    r.field("v", v);
    r.field("k", k);
    r.handler("TapButton", &Lv24_TapCloud::TapButton);
    r.handler("DragItem", &Lv24_TapCloud::DragItem);
    r.handler("EndDrag", &Lv24_TapCloud::EndDrag);
}

void Lv24_TapCloud::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Cloud1", &Cloud1}, {"Cloud2", &Cloud2}, {"Cloud3", &Cloud3},
                         {"Cloud", &Cloud}, {"Nc1", &Nc1}, {"Nc2", &Nc2}, {"Wife1", &Wife1},
                         {"Wife2", &Wife2}, {"Image1", &Image1}, {"Image2", &Image2},
                         {"Img", &Img}, {"Sun", &Sun}, {"Effect", &Effect}});
    // The decoy is demanded only where DragItem is bound, so a scene without that handler passes
    // without it.
    idiom::NeedFor(report, idiom::BoundHandlers(this), "DragItem", {{"FruitBasket", &FruitBasket}});
}

void Lv24_TapCloud::Start() { v = idiom::DefaultPosition(FruitBasket.get()); }

void Lv24_TapCloud::TapButton() {
    idiom::PlayTapSound();
    // tap holds the count before this tap: the first tap reads 0 and leaves k at 1, the third
    // reads 2. From the fourth on it is 3 or more and matches no branch, so the ending is
    // signalled once.
    const int tap = k++;
    if (tap == 0) {
        idiom::Show(Cloud1.get());
    } else if (tap == 1) {
        idiom::Show(Cloud2.get());
    } else if (tap == 2) {
        idiom::Show(Cloud3.get());
        idiom::Hide(Effect.get());
        idiom::SignalSolved();
        Other::_boolOther = true;
        // In each Swap the first node gives way to the second.
        idiom::Swap(Nc1.get(), Nc2.get());
        idiom::Swap(Wife1.get(), Wife2.get());
        idiom::Hide(Img.get());
        idiom::Swap(Image1.get(), Image2.get());
        idiom::Swap(Sun.get(), Cloud.get());
    }
}

void Lv24_TapCloud::DragItem() { idiom::DragFollow(FruitBasket.get()); }

void Lv24_TapCloud::EndDrag() {
    // Every drop ends here the same way, wherever the basket was let go.
    idiom::SnapBack(FruitBasket.get(), v);
    idiom::PlayFailSound();
}

}  // namespace game
