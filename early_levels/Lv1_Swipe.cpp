/*
 * Recomputes a slide flag from scratch on every Update, using the drag state that Track refreshes
 * first.
 */
#include "early_levels/Lv1_Swipe.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Lv1_Swipe);

// A still finger gives 0 against 0, so no slide; (5, -5) is none either, (5, 4) is one.
bool Lv1_Swipe::Sliding(fw::Vec2 d) { return std::fabs(d.x) != std::fabs(d.y); }

void Lv1_Swipe::Reflect(fw::Reflector& r) { ReflectTracker(r); }

void Lv1_Swipe::Start() { flags::Lv1_Swipe::ClearAtStart(); }

void Lv1_Swipe::Update() { Detect(swipe); }

void Lv1_Swipe::Detect(bool& flag) {
    flag = false;
    Track();
    if (isDraging && Sliding(swipeDelta)) {
        flag = true;
        fw::Log::Info("Cat");
    }
}

}  // namespace game
