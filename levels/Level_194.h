// Level_194: breakfast for grandpa, in two steps. The raw egg held over the hot pan fries
// while the finger is down; only the fried egg, dropped on grandpa's plate, is breakfast. A
// raw egg left on the plate just lies there.
#pragma once
#include "core/Level.h"
#include "platform/scene/Sprite.h"

namespace game {

class Level_194 : public Level {
    FW_CLASS(Level_194)
public:
    fw::Ref<fw::Node> Item, Pos, Pos1, Item1;    // the egg, the pan, the plate, breakfast served
    fw::Ref<fw::Node> Hint, Hint1, Hint2;        // the hint's pictures: pan, plate, plate again
    fw::Sprite Spr;                              // the fried egg
    fw::ClipPtr audioClip;                       // the sizzle
    fw::Vec2 v;
    bool boolItem = false;                       // served
    bool boolItem1 = false;                      // fried
    bool isPlayAudio = false;                    // the sizzle played in this drag

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragItem();
    void EndDrag();
};

}  // namespace game
