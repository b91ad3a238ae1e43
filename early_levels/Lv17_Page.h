// Lv17_Page: what the pages of level 17 share. Each page is a component on its page node
// that reacts to the swipe flags of Swipes while the page is shown (hidden pages do not run)
// and consumes them; turning hides this page and shows another. A page plays its own sound
// once each time it shows.
#pragma once
#include "platform/scene/Component.h"

namespace fw {
class AudioSource;
}

namespace game {

class Lv17_Page : public fw::Component {
public:
    fw::Ref<fw::Node> I, I1;               // this page, the page a swipe turns to
    bool isSound = false;                  // the page's sound has played since it showed
    fw::Ref<fw::AudioSource> audioSource;  // kept: own

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void FixedUpdate() override;
    // A page acts when it shows (its sound) and on the swipe flags.
    fw::FrameNeed WantsFrame() const override;

protected:
    // This page's reactions to the swipe flags of this physics step.
    virtual void React() = 0;
    // Turns from this page to `to`; the page's sound may play again when it shows.
    void TurnTo(fw::Node* to);
};

}  // namespace game
