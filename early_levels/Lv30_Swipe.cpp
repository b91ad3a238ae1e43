/*
 * Feeds this class's own swipe flag to the inherited Detect on every frame.
 */
#include "early_levels/Lv30_Swipe.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv30_Swipe);

void Lv30_Swipe::Start() {
    flags::Lv30_Swipe::ClearAtStart();
    _boolDum = false;
}

void Lv30_Swipe::Update() { Detect(swipe); }

}  // namespace game
