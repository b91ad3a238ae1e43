// Level_76: the party needs music. The cassette only goes into the boombox once its deck is
// open (tap the eject key); opening it offers the second hint for the cassette, or shows it
// at once when the level's hint is in use. The alarm clock only rings and wobbles.
#pragma once
#include "core/Level.h"
#include "platform/scene/Sprite.h"

namespace game {

class Level_76 : public Level {
    FW_CLASS(Level_76)
public:
    fw::Ref<fw::Node> objDrag, target;
    float offset = 0.86f;        // reach of the deck, world units (template)
    float rotationZ = 0;         // world angle while dragged (template)
    bool isPosVZero = false;     // template: the angle after a drag is 0 rather than rotationZ
    fw::Ref<fw::Node> radio;     // the eject key, a button whose picture becomes the open deck
    fw::Sprite radioOpen;
    fw::Ref<fw::Node> hint2, btnUseHint2;  // second hint and the button that sells it
    fw::Ref<fw::Node> clock, rectClock;    // the clock's button and the picture it shakes
    fw::ClipPtr audioClip;                 // the clock's ring
    fw::Vec2 posDefault;
    bool isCaset = false;        // the deck is open for the cassette

    // The second hint hides again after this, seconds.
    static constexpr float kHint2Seconds = 4.f;
    // The clock's shake, degrees.
    static constexpr float kClockShake = 3.f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem();
    void EndDragItemWithTarget();
    void TapRadio();
    void UseHint2();
    void TapClock();

private:
    void HideHint2Later();
};

}  // namespace game
