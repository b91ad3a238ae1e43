// Level_235: two objects sit in each other's place. Dropping either one on its target
// swaps them (the dropped one takes the other's place at once, the other glides over);
// the wallet and four more objects are decoys that always go back.
#include "idioms/Idioms.h"
#include "levels/swap/TargetSwapLevel.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_235 : public TargetSwapLevel {
    FW_CLASS(Level_235)
public:
    fw::Ref<fw::Node> wallet;                             // decoy without a drag parent
    fw::Ref<fw::Node> objDragOther1, objDragOther2, objDragOther3, objDragOther4;
    fw::Ref<fw::Node> parentEndDragOther;                 // the decoys' home parent
    fw::Vec2 posWaletDefault;
    fw::Vec2 posDefaultOther1, posDefaultOther2, posDefaultOther3, posDefaultOther4;

    void Reflect(fw::Reflector& r) override {
        TargetSwapLevel::Reflect(r);
        r.field("wallet", wallet);
        r.field("objDragOther1", objDragOther1);
        r.field("objDragOther2", objDragOther2);
        r.field("objDragOther3", objDragOther3);
        r.field("objDragOther4", objDragOther4);
        r.field("parentEndDragOther", parentEndDragOther);
        r.handler("DragWallet", &Level_235::DragWallet);
        r.handler("EndDragWallet", &Level_235::EndDragWallet);
        r.handler("DragOther", &Level_235::DragOther);
        r.handler("EndDragOther", &Level_235::EndDragOther);
    }

    void Validate(fw::ValidationReport& report) const override {
        TargetSwapLevel::Validate(report);
        idiom::Need(report, {{"wallet", &wallet},
                           {"objDragOther1", &objDragOther1},
                           {"objDragOther2", &objDragOther2},
                           {"objDragOther3", &objDragOther3},
                           {"objDragOther4", &objDragOther4},
                           {"parentEndDragOther", &parentEndDragOther}});
    }

    void Start() override {
        TargetSwapLevel::Start();
        posWaletDefault = idiom::DefaultPosition(wallet);
        posDefaultOther1 = idiom::DefaultPosition(objDragOther1);
        posDefaultOther2 = idiom::DefaultPosition(objDragOther2);
        posDefaultOther3 = idiom::DefaultPosition(objDragOther3);
        posDefaultOther4 = idiom::DefaultPosition(objDragOther4);
        others_.Add({objDragOther1, objDragOther2, objDragOther3, objDragOther4});
    }

    void DragWallet() { idiom::FollowZ(wallet); }

    void EndDragWallet() { idiom::Miss(wallet, posWaletDefault); }

    void DragOther(fw::Node* node) { idiom::FollowUnder(node, parentDrag, true); }

    void EndDragOther(fw::Node* node) {
        idiom::GoHome(node, parentEndDragOther);
        others_.Miss(node);
    }

private:
    idiom::Homes others_;
};

FW_REGISTER(Level_235);

}  // namespace game
