// Level_256: a tap on the dog swaps dogBefore for dogAfter and the level's own step report
// solves it. The door opens and shuts on every tap, for nothing. Both stop once solved.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_256 : public Level {
    FW_CLASS(Level_256)
public:
    fw::Ref<fw::Node> dogBefore, dogAfter;   // the dog before and after the tap
    fw::Ref<fw::Node> doorOpen, doorClose;   // the door's two pictures
    fw::ClipPtr audioClip;                   // the door
    bool isOpenDoor = true;
    bool isWin = false;

    Level_256() { isOpenDoor = true; }

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("dogBefore", dogBefore);
        r.field("dogAfter", dogAfter);
        r.field("doorOpen", doorOpen);
        r.field("doorClose", doorClose);
        r.field("audioClip", audioClip);
        r.handler("TapDog", &Level_256::TapDog);
        r.handler("TapDoor", &Level_256::TapDoor);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"dogBefore", &dogBefore},
                           {"dogAfter", &dogAfter},
                           {"doorOpen", &doorOpen},
                           {"doorClose", &doorClose}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        isWin = true;
        DOWin();
    }

    void TapDog() {
        if (isWin) return;
        HideHint();
        idiom::Replace(dogBefore, dogAfter);
        idiom::Report(this);
    }

    void TapDoor() {
        if (isWin) return;
        idiom::PlayClip(audioClip);
        isOpenDoor = !isOpenDoor;
        // One picture of the door at a time.
        if (isOpenDoor) idiom::Replace(doorClose, doorOpen);
        else idiom::Replace(doorOpen, doorClose);
    }
};

FW_REGISTER(Level_256);

}  // namespace game
