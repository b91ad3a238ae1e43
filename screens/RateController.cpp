/*
 * Decides when the rating popup appears and keeps two stored numbers for it: whether the player
 * rated, and the last level that asked. CheckRateStatus reads both before it calls ShowRatePopup,
 * which shows the popup a quarter of a second later.
 */
#include "screens/RateController.h"

#include "screens/GameController.h"
#include "core/TaskUtil.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Prefs.h"
#include "screens/RatePopup.h"

namespace game {

FW_REGISTER(RateController);

void RateController::Reflect(fw::Reflector& r) {
    r.field("ratePopup", ratePopup);
    r.handler("CheckRateStatus", &RateController::CheckRateStatus);
    r.handler("ShowRatePopup", &RateController::ShowRatePopup);
}

void RateController::Awake() { instance = this; }

bool RateController::HasRate() { return fw::Prefs::Global().GetInt(HasRateKey, 0) == 1; }
void RateController::SetHasRate(bool on) { fw::Prefs::Global().SetInt(HasRateKey, on ? 1 : 0); }
int RateController::RateLevel() { return fw::Prefs::Global().GetInt(RateLevelKey, 0); }
void RateController::SetRateLevel(int level) { fw::Prefs::Global().SetInt(RateLevelKey, level); }

void RateController::CheckRateStatus() {
    const int n = GameController::instance ? GameController::instance->currentLevelID : 0;
    if (n != 5 && n != 15 && n != 50) return;
    // Each milestone asks once: after asking at 15 the stored level is 15, so replaying 5 or 15
    // stays silent and 50 still asks.
    if (RateLevel() >= n) return;
    if (HasRate()) return;
    ShowRatePopup();
    // Stored whatever the player answers; closing the popup uses up this milestone too.
    SetRateLevel(n);
}

void RateController::ShowRatePopup() {
    fw::Ref<RatePopup> popup = ratePopup;
    TaskUtil::Delay(this, [popup] {
        if (popup) popup->Show();
    }, 0.25f);
}

}  // namespace game
