#include "early_levels/Lv30_Cut.h"

#include "early_levels/Lv30_Drag.h"
#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv30_Cut);

void Lv30_Cut::Update() {
    if (!idiom::Live(this)) return;
    fw::Node* link = idiom::LinkUnderPointer(nullptr);
    if (!link || !Lv30_Swipe::swipe) return;
    link->Destroy();
    Lv30_Drag::_boolItem = true;
}

}  // namespace game
