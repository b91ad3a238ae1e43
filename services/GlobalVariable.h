// GlobalVariable: the ad configuration other code reads or overwrites. timerad is the
// shortest time between the interstitial reference time and the next interstitial (the
// remote configuration may replace it while the game runs). The three ad-unit identifiers
// belong to the studio's advertising account; they are read from the stored settings
// (ReadSettings) and fall back to obvious placeholders of the same form (account prefix, a
// slash, a ten-digit unit number). Nothing in the game reads them; the ad network is set up
// through its own settings.
#pragma once
#include <string>

namespace game {

class GlobalVariable {
public:
    static inline float timerad = 15;  // seconds

    // Stored-settings keys of the three identifiers.
    static constexpr const char* InterstitialUnitKey = "ads.interadmob";
    static constexpr const char* RewardedUnitKey = "ads.rewardedvideo";
    static constexpr const char* BannerUnitKey = "ads.banneradmob";
    // Placeholders used when the settings hold no identifier.
    static constexpr const char* InterstitialUnitDefault = "local-pub-0000000000000000/0000000001";
    static constexpr const char* RewardedUnitDefault = "local-pub-0000000000000000/0000000002";
    static constexpr const char* BannerUnitDefault = "local-pub-0000000000000000/0000000003";

    static inline std::string interadmob = InterstitialUnitDefault;  // interstitial ad unit
    static inline std::string rewardedvideo = RewardedUnitDefault;   // rewarded-video ad unit
    static inline std::string banneradmob = BannerUnitDefault;       // banner ad unit

    // Reads the identifiers from the stored settings (placeholders where unset).
    static void ReadSettings();
};

}  // namespace game
