/*
 * A dragged object wins by height, while an umbrella can be tapped on the side. Drag and EndDrag
 * move objDrag and carry childObjDrag along; TapUmbrella only swaps a picture. The two parts share
 * isWin, which a successful drop sets and which stops further taps.
 */
#include "levels/Level_248.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

namespace game {

FW_REGISTER(Level_248);

void Level_248::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("objDrag", objDrag);
    r.field("target", target);
    r.field("childObjDrag", childObjDrag);
    r.field("umbrella", umbrella);
    r.field("umbrellaOpen", umbrellaOpen);
    r.field("umbrellaClose", umbrellaClose);
    r.field("audioClip", audioClip);
    r.handler("Drag", &Level_248::Drag);
    r.handler("EndDrag", &Level_248::EndDrag);
    r.handler("TapUmbrella", &Level_248::TapUmbrella);
}

void Level_248::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"objDrag", &objDrag},
                       {"target", &target},
                       {"childObjDrag", &childObjDrag},
                       {"umbrella", &umbrella}});
}

void Level_248::Start() {
    posDefault = idiom::DefaultPosition(objDrag);
    isUmbrellaClose = isWin = false;
}

void Level_248::OnUpdate() {
    Level::OnUpdate();
    idiom::WinCheck();
}

void Level_248::Drag() {
    idiom::FollowZ(objDrag);
    idiom::Carry(childObjDrag, objDrag);
}

void Level_248::EndDrag() {
    // Only local heights are compared, so x plays no part. With the target at y = 300, a release
    // at 300 or 450 wins and one at 299 misses.
    if (objDrag && target && objDrag->localPosition.y >= target->localPosition.y) {
        idiom::TargetSuccess(this, {objDrag});
        isWin = true;
        return;
    }
    idiom::Miss(objDrag, posDefault);
    idiom::Carry(childObjDrag, objDrag);
}

void Level_248::TapUmbrella() {
    if (isWin) return;
    idiom::PlayClip(audioClip);
    // The flag still holds the old state here, so closed picks the open picture; it is flipped
    // afterwards.
    idiom::SetPicture(umbrella, isUmbrellaClose ? umbrellaOpen : umbrellaClose);
    // The two sprites may differ in size, and without this the new one would be drawn in the old
    // one's rectangle.
    if (fw::Image* img = umbrella ? umbrella->GetComponent<fw::Image>() : nullptr)
        img->SetNativeSize();
    isUmbrellaClose = !isUmbrellaClose;
}

}  // namespace game
