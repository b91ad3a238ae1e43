// Lv30_Swipe: the slide detector of Lv1_Swipe with flags of its own, placed in level 30
// and in the later cut levels, whose scripts read `swipe` (and may clear it after a cut).
#pragma once
#include "core/Flags.h"
#include "early_levels/Lv1_Swipe.h"

namespace game {

class Lv30_Swipe : public Lv1_Swipe, public flags::Lv30_Swipe {
    FW_CLASS(Lv30_Swipe)
public:
    // Its own flags, not Lv1_Swipe's.
    using flags::Lv30_Swipe::swipe;
    using flags::Lv30_Swipe::swipe1;
    bool _boolDum = false;

    void Start() override;
    void Update() override;
};

}  // namespace game
