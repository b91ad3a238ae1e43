// Level_123: one tap on the right door opens it and solves the level; the closed door's
// button goes away.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_123 : public Level {
    FW_CLASS(Level_123)
public:
    fw::Ref<fw::Node> btnDoorGame;    // the closed door, a button
    fw::Ref<fw::Node> doorGameOpen;   // the open door

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("btnDoorGame", btnDoorGame);
        r.field("doorGameOpen", doorGameOpen);
        r.handler("TapDoorGame", &Level_123::TapDoorGame);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"btnDoorGame", &btnDoorGame},
                           {"doorGameOpen", &doorGameOpen}});
    }

    void TapDoorGame() {
        idiom::PlayTap();
        if (IsHintShown()) HideHint();
        idiom::SetButton(btnDoorGame, false);
        idiom::Hide(btnDoorGame);
        idiom::Show(doorGameOpen);
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_123);

}  // namespace game
