// Level_68: the sock belongs on the washing line. Dropping it there swaps in the pegged
// sock; the cactus is a decoy, and the clock on the wall only rings and wobbles.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

namespace {
constexpr float kClockShake = 8;
constexpr int kClockShakeLoops = 5;
}  // namespace

class Level_68 : public Level {
    FW_CLASS(Level_68)
public:
    fw::Ref<fw::Node> Sock, Pos, Sock1;          // dragged sock, its spot, the pegged sock
    fw::Ref<fw::Node> Cactus, ParentCactus, ParentCactus1;  // decoy, drag and home parents
    fw::Ref<fw::Node> Clock;
    fw::ClipPtr tapClock;
    fw::Vec2 v, v1;                              // default positions of Sock and Cactus
    bool boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;        // the level's own source

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Sock", Sock);
        r.field("Pos", Pos);
        r.field("Sock1", Sock1);
        r.field("Cactus", Cactus);
        r.field("ParentCactus", ParentCactus);
        r.field("ParentCactus1", ParentCactus1);
        r.field("Clock", Clock);
        r.field("tapClock", tapClock);
        r.handler("DragItem", &Level_68::DragItem);
        r.handler("EndDrag", &Level_68::EndDrag);
        r.handler("DragCactus", &Level_68::DragCactus);
        r.handler("EndDragCactus", &Level_68::EndDragCactus);
        r.handler("Tap_Clock", &Level_68::Tap_Clock);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Sock", &Sock},
                           {"Pos", &Pos},
                           {"Sock1", &Sock1},
                           {"Cactus", &Cactus},
                           {"ParentCactus", &ParentCactus},
                           {"ParentCactus1", &ParentCactus1},
                           {"Clock", &Clock}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Sock);
        v1 = idiom::DefaultPosition(Cactus);
        audioSource = idiom::LevelAudio(this);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Sock);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Sock, Pos, idiom::kDropRadius))
            idiom::ItemSuccess(this, boolItem, {Sock}, {Sock1});
        else
            idiom::Miss(Sock, v);
    }

    void DragCactus() {
        if (boolItem) return;
        idiom::FollowUnder(Cactus, ParentCactus);
    }

    void EndDragCactus() {
        if (boolItem) return;
        idiom::MissHome(Cactus, ParentCactus1, v1);
    }

    void Tap_Clock() {
        if (boolItem) return;
        idiom::PlayLevelAudio(audioSource, tapClock);
        idiom::Shake(Clock, kClockShake, kClockShakeLoops);
    }
};

FW_REGISTER(Level_68);

}  // namespace game
