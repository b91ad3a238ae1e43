// SwipeReplaceLevel: a swipe the level names (down, up, left or right) changes `Sum` for
// `Sum1` and solves the level. Every such swipe is used up when seen; only the first one
// does anything. Levels of this rule are thin subclasses that give the class name and the
// swipe flag they read.
#pragma once
#include "core/Level.h"

namespace game {

class SwipeReplaceLevel : public Level {
public:
    fw::Ref<fw::Node> Sum, Sum1;   // before and after the swipe
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

protected:
    // swipe: the flag of the swipe detectors this level reads (Swipes::swipeD ...).
    explicit SwipeReplaceLevel(bool& swipe) : swipe_(swipe) {}

private:
    bool& swipe_;
};

}  // namespace game
