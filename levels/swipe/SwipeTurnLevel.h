// SwipeTurnLevel: the torch (or beam) points the wrong way; a swipe the level names turns
// it, `Flashlight` giving way to `Flashlight1`, and solves the level. Only the first such
// swipe is used up; later ones stay for other readers. Levels of this rule are subclasses
// that give the class name and the swipe flag they read, and replace `Turn` where the turn
// shows more.
#pragma once
#include "core/Level.h"

namespace game {

class SwipeTurnLevel : public Level {
public:
    fw::Ref<fw::Node> Flashlight, Flashlight1;   // pointing the wrong way, turned
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;

protected:
    // swipe: the flag of the swipe detectors this level reads (Swipes::swipeL ...).
    explicit SwipeTurnLevel(bool& swipe) : swipe_(swipe) {}

    // The turn itself: the before/after pair of the torch.
    virtual void Turn();

private:
    bool& swipe_;
};

}  // namespace game
