// Level_150: grandpa cannot hear the music through his earmuffs. Pulling the earmuffs well
// away from his ears (they come off in one piece while carried) lets him put his
// headphones on, and the level is won; let go near his ears, the earmuffs go back on.
// The things around his armchair are decoys: picked up, they go back with the fail sound.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_150 : public Level {
    FW_CLASS(Level_150)
public:
    fw::Ref<fw::Node> Paint1, Paint2;   // the two muffs as they sit on his ears
    fw::Ref<fw::Node> Paint3;           // the earmuffs in one piece, carried
    fw::Ref<fw::Node> Pos;              // his ears
    fw::Ref<fw::Node> HeadPhone;        // shown once the earmuffs are off
    fw::Ref<fw::Node> ParentObj, ParentObj1;   // drag parent, home parent
    std::vector<fw::Ref<fw::Node>> decoys;
    fw::Vec2 v;                         // Paint3's default position
    bool boolDrag1 = false;             // never set: Paint3 is hidden once solved
    int n = 0;                          // kept for the family's fields; no handler uses it

    // How far from his ears the earmuffs must be let go, world units (at least).
    static constexpr float kAwayRadius = 0.68f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Paint1", Paint1);
        r.field("Paint2", Paint2);
        r.field("Paint3", Paint3);
        r.field("Pos", Pos);
        r.field("HeadPhone", HeadPhone);
        r.field("ParentObj", ParentObj);
        r.field("ParentObj1", ParentObj1);
        r.field("decoys", decoys);
        r.handler("DragPaint", &Level_150::DragPaint);
        r.handler("EndDragPaint", &Level_150::EndDragPaint);
        r.handler("DragDecoy", &Level_150::DragDecoy);
        r.handler("EndDragDecoy", &Level_150::EndDragDecoy);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Paint1", &Paint1},
                           {"Paint2", &Paint2},
                           {"Paint3", &Paint3},
                           {"Pos", &Pos},
                           {"HeadPhone", &HeadPhone},
                           {"ParentObj", &ParentObj},
                           {"ParentObj1", &ParentObj1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Paint3);
        decoys_.Reset(decoys);
    }

    void DragPaint() {
        if (boolDrag1) return;
        idiom::HideAll({Paint1, Paint2});
        idiom::Show(Paint3);
        idiom::FollowUnder(Paint3, ParentObj);
    }

    void EndDragPaint() {
        if (boolDrag1) return;
        idiom::GoHome(Paint3, ParentObj1);
        if (idiom::Dropped(Paint3, Pos, kAwayRadius, idiom::Drop::Away)) {
            idiom::Replace(Paint3, HeadPhone);
            HideHint();
            idiom::WinCheck();
            return;
        }
        idiom::SnapBack(Paint3, v);
        idiom::Hide(Paint3);
        idiom::ShowAll({Paint1, Paint2});
        idiom::PlayFail();
    }
    void DragDecoy(fw::Node* n) { decoys_.Drag(n); }
    void EndDragDecoy(fw::Node* n) { decoys_.End(n); }

private:
    idiom::DecoyList decoys_;
};

FW_REGISTER(Level_150);

}  // namespace game
