// Level_68: the sock belongs on the washing line. Dropping it there swaps in the pegged
// sock; the cactus is a decoy, and the clock on the wall only rings and wobbles.
// The drop and the decoy are the family's rule, read from the template (Item, Pos, Item1,
// decoys, decoyParent, decoyHome); the level adds the clock.
#include "idioms/Idioms.h"
#include "levels/item_drop/ItemDropLevel.h"
#include "platform/audio/AudioSource.h"

namespace game {

class Level_68 : public ItemDropLevel {
    FW_CLASS(Level_68)
public:
    static constexpr float kClockShake = 8;  // degrees each way
    static constexpr int kClockShakeLoops = 5;
    fw::Ref<fw::Node> Clock;
    fw::ClipPtr tapClock;
    fw::Ref<fw::AudioSource> audioSource;  // the level's own source

    void Reflect(fw::Reflector& r) override {
        ItemDropLevel::Reflect(r);
        r.field("Clock", Clock);
        r.field("tapClock", tapClock);
        r.handler("DragCactus", &Level_68::DragDecoy, 0);
        r.handler("EndDragCactus", &Level_68::EndDragDecoy, 0);
        r.handler("Tap_Clock", &Level_68::Tap_Clock);
    }

    void Validate(fw::ValidationReport& report) const override {
        ItemDropLevel::Validate(report);
        idiom::Need(report,
                    {{"Clock", &Clock}, {"decoyParent", &decoyParent}, {"decoyHome", &decoyHome}});
    }

    void Start() override {
        ItemDropLevel::Start();
        audioSource = idiom::LevelAudio(this);
    }

    void Tap_Clock() {
        if (boolItem) return;
        idiom::PlayLevelAudio(audioSource, tapClock);
        idiom::Shake(Clock, kClockShake, kClockShakeLoops);
    }
};

FW_REGISTER(Level_68);

}  // namespace game
