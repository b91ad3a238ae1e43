// Keys of a desktop game: Escape goes back (level -> level grid -> home, and on the home
// screen asks before quitting) and closes popups; Return and Space press a popup's main
// button. Each screen and popup says what its keys do with a KeyTarget on the node that is
// shown while it is open; KeyboardNavigation hands a key to the topmost shown target (the
// one drawn last). Nothing answers while the screen fade runs or an advert shows.
#pragma once
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"

namespace fw {
class Button;
}

namespace game {

class KeyTarget : public fw::Component {
    FW_CLASS(KeyTarget)
public:
    fw::Ref<fw::Button> back;      // Escape clicks it, as the player would
    fw::Ref<fw::Button> confirm;   // Return and Space click it
    std::vector<fw::Binding> onBack;  // run for Escape when there is no back button

    void Reflect(fw::Reflector& r) override;
    // Escape; false when nothing could be done (the button cannot be clicked now).
    bool Back();
    // Return or Space.
    bool Confirm();
};

class KeyboardNavigation : public fw::Component {
    FW_CLASS(KeyboardNavigation)
public:
    void Reflect(fw::Reflector& r) override {}
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Its update only answers keys, which come with events (a frame runs for each).
    fw::FrameNeed WantsFrame() const override { return fw::FrameNeed::None(); }

    // Handles a key as if it went down now: Escape, Return or Space; others are ignored.
    // Returns the target that answered (null: none, or nothing may answer now).
    static KeyTarget* Press(fw::KeyCode key);
    // The topmost shown target, or null.
    static KeyTarget* Topmost();
};

}  // namespace game
