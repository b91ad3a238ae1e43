// Animator: stand-in for a frame animator. It plays named states, looping or once, and the
// node's Image draws its picture with the motion the state's name picks (see PictureMotion.h).
// Parameters drive it the simple way: SetTrigger(name) plays the state of that name once and
// then goes back to the looping state it left; SetBool(name, true) plays state name looping,
// SetBool(name, false) leaves it for defaultState. Floats and integers are only stored.
// Each state lasts `defaultDuration` seconds unless listed in stateNames/stateDurations.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/PictureMotion.h"

namespace fw {

class Animator : public Component {
    FW_CLASS(Animator)
public:
    std::string defaultState;             // played looping at start ("" none)
    float speed = 1;
    float defaultDuration = 1;            // seconds
    std::vector<std::string> stateNames;
    std::vector<float> stateDurations;    // seconds, same order as stateNames

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    // A looping state is a decoration (idle rate); a one-shot state runs at the full rate.
    FrameNeed WantsFrame() const override;

    // Plays a state from its start (loop: over and over, else once and then it holds).
    void Play(const std::string& state, bool loop = true);
    // Plays the state named name once, then returns to the looping state it interrupted.
    void SetTrigger(const std::string& name);
    // Cuts a trigger's one-shot state short (back to the state it interrupted).
    void ResetTrigger(const std::string& name);
    // true: plays state name looping; false: leaves it for defaultState.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Stored parameters (0 when never set).
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;

    // The state playing ("" none).
    const std::string& CurrentState() const { return state_; }
    bool IsInState(const std::string& name) const { return state_ == name; }
    // Progress through the current cycle, 0..1 (a finished one-shot state stays at 1).
    float NormalizedTime() const;
    // True when a one-shot state reached its end.
    bool IsFinished() const { return !loop_ && time_ >= duration_; }
    // Seconds a state lasts.
    float StateDuration(const std::string& state) const;
    // The pose now.
    PictureMotion CurrentMotion() const;
    // Advances the state by dt seconds (Update does this each frame).
    void Advance(float dt);

private:
    std::string state_;
    bool loop_ = true;
    float time_ = 0;
    float duration_ = 1;
    std::string returnState_;   // where a trigger's one-shot state goes back to
    bool returnLoop_ = true;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
};

}  // namespace fw
