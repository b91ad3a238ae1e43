// Level_76: the party needs music. The cassette only goes into the boombox once its deck is
// open (tap the eject key); opening it offers the second hint for the cassette, or shows it
// at once when the level's hint is in use. The alarm clock only rings and wobbles.
#include "idioms/Idioms.h"
#include "levels/target_drop/TurnedDragLevel.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Sprite.h"

namespace game {

class Level_76 : public TurnedDragLevel {
    FW_CLASS(Level_76)
public:
    fw::Ref<fw::Node> radio;     // the eject key, a button whose picture becomes the open deck
    fw::Sprite radioOpen;
    fw::Ref<fw::Node> hint2, btnUseHint2;  // second hint and the button that sells it
    fw::Ref<fw::Node> clock, rectClock;    // the clock's button and the picture it shakes
    fw::ClipPtr audioClip;                 // the clock's ring
    bool isCaset = false;        // the deck is open for the cassette

    // The second hint hides again after this, seconds.
    static constexpr float kHint2Seconds = 4.f;
    // The clock's shake, degrees.
    static constexpr float kClockShake = 3.f;

    void Reflect(fw::Reflector& r) override {
        TurnedDragLevel::Reflect(r);
        r.field("radio", radio);
        r.field("radioOpen", radioOpen);
        r.field("hint2", hint2);
        r.field("btnUseHint2", btnUseHint2);
        r.field("clock", clock);
        r.field("rectClock", rectClock);
        r.field("audioClip", audioClip);
        r.handler("DragItem", &Level_76::DragItem);
        r.handler("EndDragItemWithTarget", &Level_76::EndDragItemWithTarget);
        r.handler("TapRadio", &Level_76::TapRadio);
        r.handler("UseHint2", &Level_76::UseHint2);
        r.handler("TapClock", &Level_76::TapClock);
    }

    void Validate(fw::ValidationReport& report) const override {
        TurnedDragLevel::Validate(report);
        idiom::Need(report, {{"radio", &radio},
                           {"hint2", &hint2},
                           {"btnUseHint2", &btnUseHint2},
                           {"clock", &clock},
                           {"rectClock", &rectClock}});
    }

    void Start() override {
        TurnedDragLevel::Start();
        isCaset = false;
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::WinCheck();
    }

    void DragItem() { idiom::FollowHidingHint(this, objDrag, rotationZ); }

    void EndDragItemWithTarget() {
        if (objDrag) objDrag->SetRotation(isPosVZero ? 0.f : rotationZ);
        if (isCaset && idiom::Dropped(objDrag, target, offset)) {
            idiom::TargetSuccess(this, {objDrag});
            return;
        }
        idiom::Miss(objDrag, posDefault);
    }

    void TapRadio() {
        isCaset = true;
        idiom::PlayTap();
        const bool hintShown = IsHintShown();
        idiom::OfferSecondHint(this, hint2, btnUseHint2);
        idiom::SetPicture(radio, radioOpen);
        idiom::SetButton(radio, false);
        if (hintShown) HideHint2Later();
    }

    void UseHint2() {
        fw::Ref<Level_76> self = this;
        idiom::PressSecondHint(this, hint2, [self] {
            if (self) self->HideHint2Later();
        });
    }

    void TapClock() {
        idiom::PlayClip(audioClip);
        idiom::SetButton(clock, false);
        fw::Ref<fw::Node> btn = clock;
        idiom::Shake(rectClock, kClockShake)->OnComplete([btn] {
            idiom::SetButton(btn.get(), true);
        });
    }

private:
    void HideHint2Later() {
        fw::Ref<fw::Node> h = hint2;
        idiom::After(this, kHint2Seconds, [h] { idiom::Hide(h.get()); });
    }
};

FW_REGISTER(Level_76);

}  // namespace game
