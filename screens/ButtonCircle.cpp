/*
 * Schedules the destruction of its own node at start, kLifetime seconds later.
 */
#include "screens/ButtonCircle.h"

#include "core/TaskUtil.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(ButtonCircle);

void ButtonCircle::Start() {
    TaskUtil::Delay(this, [this] { node()->Destroy(); }, kLifetime);
}

}  // namespace game
