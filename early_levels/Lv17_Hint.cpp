/*
 * Resets the flags of flags::Lv17_Hint when the component starts.
 */
#include "early_levels/Lv17_Hint.h"

#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv17_Hint);

void Lv17_Hint::Start() {
    flags::Lv17_Hint::ClearAtStart();
}

}  // namespace game
