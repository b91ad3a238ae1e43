/*
 * Raycasts the UI at the pointer's current position; without an event system the answer is false.
 */
#include "core/InputUtil.h"

#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"

namespace game {

bool InputUtil::CheckTouchUI() {
    fw::EventSystem* es = fw::EventSystem::current;
    if (!es) return false;
    return !es->RaycastAll(fw::Input::mousePosition()).empty();
}

}  // namespace game
