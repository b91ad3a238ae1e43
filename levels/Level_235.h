// Level_235: two objects sit in each other's place. Dropping either one on its target
// swaps them (the dropped one takes the other's place at once, the other glides over);
// the wallet and four more objects are decoys that always go back.
#pragma once
#include "core/Level.h"
#include "levels/LevelScript.h"

namespace game {

class Level_235 : public Level {
    FW_CLASS(Level_235)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2, target1, target2;
    fw::Ref<fw::Node> parentDrag, parentEndDrag;          // drag parent, home parent
    fw::Ref<fw::Node> wallet;                             // decoy without a drag parent
    fw::Ref<fw::Node> objDragOther1, objDragOther2, objDragOther3, objDragOther4;
    fw::Ref<fw::Node> parentEndDragOther;                 // the decoys' home parent
    fw::Vec2 posDefault1, posDefault2, posWaletDefault;
    fw::Vec2 posDefaultOther1, posDefaultOther2, posDefaultOther3, posDefaultOther4;

    // Reach of each target, world units.
    static constexpr float kRadius = 0.5f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem1();
    void EndDragItem1();
    void DragItem2();
    void EndDragItem2();
    void DragWallet();
    void EndDragWallet();
    void DragOther(fw::Node* node);
    void EndDragOther(fw::Node* node);

private:
    void Drop(fw::Node* dropped, fw::Node* target, fw::Vec2 ownDefault, fw::Node* other,
              fw::Vec2 otherDefault);
    script::Homes others_;
};

}  // namespace game
