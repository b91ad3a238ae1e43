// Level_234: a butterfly caught in a jar. Carried to any side of the jar it slips out at
// once and the level is won; let go inside, it flutters back. The lid is a decoy that
// always goes back on.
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
        r.handler("DragItem", &Level_234::DragItem);
        r.handler("EndDragItem", &Level_234::EndDragItem);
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
};

FW_REGISTER(Level_234);

}  // namespace game
