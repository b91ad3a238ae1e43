// Level_235: two objects sit in each other's place. Dropping either one on its target
// swaps them (the dropped one takes the other's place at once, the other glides over);
// the wallet and four more objects are decoys that always go back.
#pragma once
#include "idioms/Idioms.h"
#include "levels/TargetSwapLevel.h"

namespace game {

class Level_235 : public TargetSwapLevel {
    FW_CLASS(Level_235)
public:
    fw::Ref<fw::Node> wallet;                             // decoy without a drag parent
    fw::Ref<fw::Node> objDragOther1, objDragOther2, objDragOther3, objDragOther4;
    fw::Ref<fw::Node> parentEndDragOther;                 // the decoys' home parent
    fw::Vec2 posWaletDefault;
    fw::Vec2 posDefaultOther1, posDefaultOther2, posDefaultOther3, posDefaultOther4;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragWallet();
    void EndDragWallet();
    void DragOther(fw::Node* node);
    void EndDragOther(fw::Node* node);

private:
    idiom::Homes others_;
};

}  // namespace game
