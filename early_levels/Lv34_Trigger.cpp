/*
 * Reacts to a trigger contact by its tag: "fish1" hides this component's own node, other tags do
 * nothing.
 */
#include "early_levels/Lv34_Trigger.h"

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv34_Trigger);

void Lv34_Trigger::OnTriggerEnter2D(const fw::Contact2D& c) {
    if (c.otherTag == "fish1") idiom::Hide(node());
}

}  // namespace game
