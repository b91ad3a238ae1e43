// EarlyPinch: the pinch of the early levels whose goal is one scale. While a drag is under
// way on the pinch node, each frame in which two fingers moved changes parentObject's scale
// by one step, only in the member's direction (spreading grows, squeezing shrinks), and the
// step that reaches the goal raises the member's done flag, after which nothing changes.
// Lv18_Zoom, Lv19_Zoom, Lv22_Zoom and Lv23_Zoom are this pinch with flags of their own.
#pragma once
#include "behaviours/Zoom.h"

namespace game {

class EarlyPinch : public PinchZoomBase {
public:
    void Start() override;
    void Update() override;

protected:
    // The member's done flag (a class-wide flag its watcher reads).
    virtual bool& Done() const = 0;
    // Growing members grow to at least Goal; shrinking ones shrink to at most Goal.
    virtual bool Grows() const = 0;
    virtual float Goal() const = 0;
    // Whether the pinch step runs this frame (besides a drag being under way).
    virtual bool Pinching() const { return _bool; }
    // Called before each growing or shrinking step is applied.
    virtual void OnStep() {}
    // Called when the goal is reached (after the step); the default raises Done.
    virtual void OnGoal() { Done() = true; }

    void OnPinch(float d) override;
};

}  // namespace game
