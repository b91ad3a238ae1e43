/*
 * Polls the slash each frame and turns a hit into Lv30_Drag::_boolItem, a static flag, so neither
 * component holds a reference to the other. WantsFrame and Update both depend on
 * Lv30_Swipe::swipe.
 */
#include "early_levels/Lv30_Cut.h"

#include "early_levels/Lv30_Drag.h"
#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv30_Cut);

void Lv30_Cut::Reflect(fw::Reflector& r) { r.field("slashSpeed", slash.minSpeed); }

fw::FrameNeed Lv30_Cut::WantsFrame() const { return fw::FrameNeed::When(slash.Cutting(Lv30_Swipe::swipe)); }

void Lv30_Cut::Update() {
    if (!idiom::Live(this)) return;
    fw::Node* link = slash.Cut(node(), nullptr, Lv30_Swipe::swipe);
    if (!link) return;
    link->Destroy();
    Lv30_Drag::_boolItem = true;
}

}  // namespace game
