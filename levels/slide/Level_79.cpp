// Level_79: the dog waits at the sliding glass door. The handle slides the door sideways
// (the glass panel keeps the handle's place under its own parent); slid open far enough
// it lets the dog out and the level is won, otherwise it slides back shut. The dog's things
// are decoys: picked up, they go back with the fail sound.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_79 : public Level {
    FW_CLASS(Level_79)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> door;                 // carried: takes objDrag's local position
    std::vector<fw::Ref<fw::Node>> decoys;
    float offsetWin = 0.5f;                 // reach of the target, world units (template)
    fw::Vec2 posDefault;
    bool isPlaySound = false;               // the slide sound played in this gesture
    fw::Ref<fw::AudioSource> audioSource;   // the level's own source

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("door", door);
        r.field("offsetWin", offsetWin);
        r.field("decoys", decoys);
        r.handler("Drag", &Level_79::Drag);
        r.handler("EndDrag", &Level_79::EndDrag);
        r.handler("DragDecoy", &Level_79::DragDecoy);
        r.handler("EndDragDecoy", &Level_79::EndDragDecoy);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}, {"door", &door}});
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
        audioSource = idiom::LevelAudio(this);
        isPlaySound = false;
        decoys_.Reset(decoys);
    }

    void Drag() {
        if (!isPlaySound) {
            idiom::PlayLevelAudio(audioSource, true);
            isPlaySound = true;
        }
        slide_.Drag(objDrag);
        idiom::Carry(door, objDrag);
    }

    void EndDrag() {
        slide_.End();
        if (idiom::Dropped(objDrag, target, offsetWin)) {
            idiom::WinCheck();
            return;
        }
        idiom::Miss(objDrag, posDefault);
        idiom::Carry(door, objDrag);
        isPlaySound = false;
        audioSource = idiom::LevelAudio(this);
    }

    void DragDecoy(fw::Node* n) { decoys_.Drag(n); }
    void EndDragDecoy(fw::Node* n) { decoys_.End(n); }

private:
    idiom::Slide slide_ = idiom::Slide::X();
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_79);

}  // namespace game
