// RateController: decides after the win popup of levels 5, 15 and 50 whether to ask for a
// store rating, and remembers whether the player rated and at which level it last asked.
#pragma once
#include "platform/scene/Component.h"

namespace game {

class RatePopup;

class RateController : public fw::Component {
    FW_CLASS(RateController)
public:
    static inline fw::Ref<RateController> instance;
    static constexpr const char* HasRateKey = "HasRateKey";
    static constexpr const char* RateLevelKey = "RateLevelKey";

    fw::Ref<RatePopup> ratePopup;

    void Reflect(fw::Reflector& r) override;
    void Awake() override;

    // The player pressed rate (stored; true only for 1).
    static bool HasRate();
    static void SetHasRate(bool on);

    void CheckRateStatus();
    void ShowRatePopup();

private:
    static int RateLevel();
    static void SetRateLevel(int level);
};

}  // namespace game
