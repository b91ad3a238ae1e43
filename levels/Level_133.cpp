/*
 * Moves a switch between two limits and, once it is dropped on its target, opens a window before
 * the win. The win waits for the window's tween, so EndDrag only starts the last stage.
 */
#include "levels/Level_133.h"

#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

FW_REGISTER(Level_133);

void Level_133::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("obj", obj);
    r.field("target", target);
    r.field("window", window);
    r.field("offsetWin", offsetWin);
    r.field("audioClip", audioClip);
    r.handler("Drag", &Level_133::Drag);
    r.handler("EndDrag", &Level_133::EndDrag);
}

void Level_133::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"obj", &obj}, {"target", &target}, {"window", &window}});
}

void Level_133::Start() { posDefault = idiom::DefaultPosition(obj); }

void Level_133::Drag() {
    // Tested before slide_.Drag handles the event, so the clip marks the grab and does not restart
    // on every drag event.
    if (!slide_.isClick) idiom::PlayClip(audioClip);
    slide_.Drag(obj);
}

void Level_133::EndDrag() {
    slide_.End();
    if (!idiom::Dropped(obj, target, offsetWin)) {
        idiom::Miss(obj, posDefault);
        return;
    }
    // The switch is locked before the tween starts, not after it ends.
    idiom::LockRelay(obj);
    // The callback needs the level itself half a second later, so it holds a reference and tests
    // it first.
    fw::Ref<Level_133> self = this;
    fw::Tw::LocalMoveX(window, kWindowOpenX, kWindowSeconds)->OnComplete([self] {
        if (!self) return;
        self->HideHint();
        idiom::WinCheck();
    });
}

}  // namespace game
