// Lv30_Swipe: the slide detector of Lv1_Swipe with flags of its own, placed in level 30
// and in the later cut levels, whose scripts read `swipe` (and may clear it after a cut).
#pragma once
#include "early_levels/Lv1_Swipe.h"

namespace game {

class Lv30_Swipe : public Lv1_Swipe {
    FW_CLASS(Lv30_Swipe)
public:
    static inline bool swipe = false;
    static inline bool swipeD = false, swipeR = false, swipeU = false, swipe1 = false;
    bool _boolDum = false;

    void Start() override;
    void Update() override;
};

}  // namespace game
