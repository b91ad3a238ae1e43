/*
 * Loads the three ad-unit identifiers from the global preferences into static strings, each under
 * its own key and with its own fallback.
 */
#include "services/GlobalVariable.h"

#include "platform/storage/Prefs.h"

namespace game {

void GlobalVariable::ReadSettings() {
    auto& prefs = fw::Prefs::Global();
    interadmob = prefs.GetString(InterstitialUnitKey, InterstitialUnitDefault);
    rewardedvideo = prefs.GetString(RewardedUnitKey, RewardedUnitDefault);
    banneradmob = prefs.GetString(BannerUnitKey, BannerUnitDefault);
}

}  // namespace game
