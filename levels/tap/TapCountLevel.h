// TapCountLevel: tap one object `taps` times. Every tap plays its sound (`audioClip`, or the
// common tap sound with `tapSound`) and shakes `Shaken` by its entry of `shakes` (degrees,
// the k-th entry for the k-th tap, the last one repeating; none: no shake). The last tap swaps
// `Item` for `Item1`, shows `show`, hides `hide`, turns off the buttons in `lock` and solves
// the level; later taps do nothing but play the sound where `soundAfter` says so. With a
// `delay` the swap comes that many seconds after the solving tap (and the win check with it
// where `winAfterDelay` says so). The hint goes at the solving tap, or at the first with
// `hintEachTap`. Members
// differ in their templates alone and are thin subclasses that give the class name; the
// decoys of TapLevel come with it.
#pragma once
#include <vector>

#include "levels/tap/TapLevel.h"

namespace game {

class TapCountLevel : public TapLevel {
public:
    fw::Ref<fw::Node> Item, Item1;              // swapped by the solving tap (either may be unset)
    fw::Ref<fw::Node> Shaken;                   // shaken by every tap (unset: none)
    std::vector<fw::Ref<fw::Node>> show, hide;  // shown and hidden by the solving tap
    std::vector<fw::Ref<fw::Node>> lock;        // buttons that stop responding at the solve
    std::vector<float> shakes;                  // degrees of the k-th tap's shake
    fw::ClipPtr audioClip;                      // played on every tap
    int taps = 1;                               // taps that solve the level
    bool tapSound = false;                      // play the common tap sound on every tap
    bool soundAfter = false;                    // taps after the solve still play the sound
    bool hintEachTap = false;                   // every tap hides the hint, not only the last
    float delay = 0;                            // seconds from the solving tap to the swap
    bool winAfterDelay = false;                 // the win check waits for the swap
    int k = 0;                                  // taps so far

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void TapItem();

    bool Solved() const { return k >= taps; }

private:
    void PlaySound() const;
    void Solve();                // the hint goes, the win check
    fw::Routine SwapLater();     // the swap after `delay` (and Solve with winAfterDelay)
};

}  // namespace game
