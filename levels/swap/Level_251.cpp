// Level_251: the ice cream sits in the oven and the pizza in the freezer. Dropping either
// onto the other swaps them (the dropped one takes the other's place at once, the other
// glides over) and the level is won; dropped anywhere else it goes back. The cupboard
// door only swings open and shut when tapped.
#include "idioms/Idioms.h"
#include "levels/swap/MutualSwapLevel.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace game {

class Level_251 : public MutualSwapLevel {
    FW_CLASS(Level_251)
public:
    fw::ClipPtr audioClip;         // the cupboard door's creak
    bool isOpenCabinet = false;

    // How far a tapped door moves, parent units, and over how long, seconds.
    static constexpr float kDoorDrop = 20.f;
    static constexpr float kDoorSeconds = 0.25f;

    void Reflect(fw::Reflector& r) override {
        MutualSwapLevel::Reflect(r);
        r.field("audioClip", audioClip);
        r.handler("TapCabinet", &Level_251::TapCabinet);
    }

    void Start() override {
        MutualSwapLevel::Start();
        isOpenCabinet = false;
    }

    void TapCabinet(fw::Node* node) {
        if (!node) return;
        idiom::SetButton(node, false);
        isOpenCabinet = !isOpenCabinet;
        idiom::PlayClip(audioClip);
        const float y = node->localPosition.y + (isOpenCabinet ? -kDoorDrop : kDoorDrop);
        fw::Ref<fw::Node> door = node;
        fw::Tw::LocalMoveY(node, y, kDoorSeconds)->OnComplete([door] {
            idiom::SetButton(door.get(), true);
        });
    }
};

FW_REGISTER(Level_251);

}  // namespace game
