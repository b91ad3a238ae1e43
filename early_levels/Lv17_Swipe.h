// The pages of level 17, each a component on its page node that reacts to the swipe flags of
// Swipes while the page is shown (hidden pages do not run), and consumes them:
//   Lv17_Swipe   the middle page: right -> the page I1 (the hint's second step), left -> I2
//   Lv17_Swipe1  the page to the right: left -> back to I1
//   Lv17_Swipe2  the page to the left: right -> back to I1
// A page plays its own sound once each time it shows (Lv17_Swipe starts silent: it is the
// page the level opens on).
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

protected:
    // This page's reactions to the swipe flags of this physics step.
    virtual void React() = 0;
    // Turns from this page to `to`; the page's sound may play again when it shows.
    void TurnTo(fw::Node* to);
};

class Lv17_Swipe : public Lv17_Page {
    FW_CLASS(Lv17_Swipe)
public:
    fw::Ref<fw::Node> I2;   // the page a left swipe turns to

    Lv17_Swipe() { isSound = true; }
    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

protected:
    void React() override;
};

class Lv17_Swipe1 : public Lv17_Page {
    FW_CLASS(Lv17_Swipe1)
protected:
    void React() override;
};

class Lv17_Swipe2 : public Lv17_Page {
    FW_CLASS(Lv17_Swipe2)
protected:
    void React() override;
};

}  // namespace game
