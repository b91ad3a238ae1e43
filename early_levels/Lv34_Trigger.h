// Lv34_Trigger: a small fish of level 34. When the hungry fish (tag "fish1") reaches it, it
// is eaten: its node hides.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class Lv34_Trigger : public fw::Component {
    FW_CLASS(Lv34_Trigger)
public:
    void OnTriggerEnter2D(const fw::Contact2D& c) override;
};

}  // namespace game
