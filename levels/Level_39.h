// Level_39: the old tree drops its leaves, one tap at a time. The first tap lets one leaf
// fall, the second two more, the third rocks the tree once more and, a second later, the
// level is solved. Taps after the third only make the tap sound.
#pragma once
#include "core/Level.h"

namespace game {

class Level_39 : public Level {
    FW_CLASS(Level_39)
public:
    fw::Ref<fw::Node> objTab;              // the tree that is tapped and shaken
    fw::Ref<fw::Node> btn;                 // its button
    fw::Ref<fw::Node> Left1, Left2, Left3; // the fallen leaves
    int k = 0;

    // Seconds from the third tap to the win check.
    static constexpr float kWinDelay = 1;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapTree();
};

}  // namespace game
