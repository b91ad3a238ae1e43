// Level_234: a butterfly caught in a jar. Carried to any side of the jar it slips out at
// once and the level is won; let go inside, it flutters back. The lid is a decoy that
// always goes back on.
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_234 : public Level {
    FW_CLASS(Level_234)
public:
    fw::Ref<fw::Node> objDrag;
    fw::Ref<fw::Node> rightPivot, topPivot, leftPivot, bottomPivot;  // the jar's walls
    fw::Ref<fw::Node> objDrag1;                                      // decoy: the lid
    std::vector<fw::Ref<fw::Node>> decoys;   // more decoys (template), bound with their path
    fw::Vec2 posDefault, posDefault1;
    bool isWin = false;

    // How far inside a wall the butterfly already counts as out, parent units.
    static constexpr float kMargin = 25.f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("rightPivot", rightPivot);
        r.field("topPivot", topPivot);
        r.field("leftPivot", leftPivot);
        r.field("bottomPivot", bottomPivot);
        r.field("objDrag1", objDrag1);
        r.handler("Drag", &Level_234::Drag);
        r.handler("EndDrag", &Level_234::EndDrag);
        r.field("decoys", decoys);
        r.handler("DragItem", &Level_234::DragItem);
        r.handler("EndDragItem", &Level_234::EndDragItem);
        r.handler("DragDecoy", &Level_234::DragDecoy);
        r.handler("EndDragDecoy", &Level_234::EndDragDecoy);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"rightPivot", &rightPivot},
                           {"topPivot", &topPivot},
                           {"leftPivot", &leftPivot},
                           {"bottomPivot", &bottomPivot},
                           {"objDrag1", &objDrag1}});
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
        posDefault1 = idiom::DefaultPosition(objDrag1);
        isWin = false;
        decoys_.Reset(decoys);
    }

    void Drag() {
        if (isWin) return;
        HideHint();
        idiom::Follow(objDrag);
        if (!idiom::PastPivots(objDrag, leftPivot, rightPivot, bottomPivot, topPivot, kMargin))
            return;
        isWin = true;
        idiom::WinCheck();
    }

    void EndDrag() {
        if (isWin) return;
        idiom::Miss(objDrag, posDefault);
    }

    void DragItem() { idiom::FollowZ(objDrag1); }

    void EndDragItem() { idiom::Miss(objDrag1, posDefault1); }

    // The other decoys ("Level_234.DragDecoy(Before/Snail)"): follow, then fail and go back.
    void DragDecoy(fw::Node* node) { if (!isWin) decoys_.Drag(node); }
    void EndDragDecoy(fw::Node* node) { if (!isWin) decoys_.End(node); }

private:
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_234);

}  // namespace game
