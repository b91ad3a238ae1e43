// Level_248: a windy day and the kite lies in the grass. Lifted up to the height of the
// wind it flies (the level is won); let go lower it drops back, its tail following. The
// umbrella only folds and opens when tapped.
#pragma once
#include "core/Level.h"
#include "platform/scene/Sprite.h"

namespace game {

class Level_248 : public Level {
    FW_CLASS(Level_248)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> childObjDrag;          // the tail: takes objDrag's local position
    fw::Ref<fw::Node> umbrella;              // its picture folds and opens
    fw::Sprite umbrellaOpen, umbrellaClose;
    fw::ClipPtr audioClip;                   // the umbrella's snap
    fw::Vec2 posDefault;
    bool isUmbrellaClose = false;
    bool isWin = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void Drag();
    void EndDrag();
    void TapUmbrella();
};

}  // namespace game
