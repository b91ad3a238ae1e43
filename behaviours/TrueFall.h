// Falling ticks and finger trails.
//
// TrueFall watches the signal flag _boolTrue: on the next physics step after it is raised it
// drops the tick effect "TrueFall/Trues" at Pos (under ManaTrueFall) and plays the true
// sound, once however often the flag was raised in between. Its Down handler drops the
// effect "TrueFall/Falls" under the finger.
//
// Effect_TrueFall draws a ring ("TrueFall/ButtonCircle") where the finger goes down and keeps
// the Circles and slash nodes under the finger while it drags; it ignores input while the
// screen state is None and while two or more fingers are down.
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class TrueFall : public fw::Component, public flags::TrueFall {
    FW_CLASS(TrueFall)
public:
    // The effect templates.
    static constexpr const char* TruesPath = "TrueFall/Trues";
    static constexpr const char* FallsPath = "TrueFall/Falls";

    fw::Ref<fw::Node> Pos;            // where the tick is placed
    fw::Ref<fw::RectTransform> rect;  // kept for templates; not used
    fw::Ref<fw::Node> ManaTrueFall;   // parent of the spawned effects

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // Its step only answers _boolTrue.
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::When(_boolTrue); }

    // Spawns the tick at Pos.
    void Trues();
    // Spawns a fall under the finger.
    void Down();

private:
    fw::Node* Spawn(const char* path);
};

class Effect_TrueFall : public fw::Component {
    FW_CLASS(Effect_TrueFall)
public:
    static constexpr const char* CirclePath = "TrueFall/ButtonCircle";

    fw::Ref<fw::RectTransform> rect;  // kept for templates; not used
    fw::Ref<fw::Node> levelPlay;      // parent of the ring effect
    fw::Ref<fw::Node> Circles, slash;
    int k = 0;                        // kept for templates; not used

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

    void Down();
    void Drag();
    void EndDrag();
    void Up();

private:
    bool Ignored() const;
};

}  // namespace game
