// Level_150: grandpa cannot hear the music through his earmuffs. Pulling the earmuffs well
// away from his ears (they come off in one piece while carried) lets him put his
// headphones on, and the level is won; let go near his ears, the earmuffs go back on.
#pragma once
#include "core/Level.h"

namespace game {

class Level_150 : public Level {
    FW_CLASS(Level_150)
public:
    fw::Ref<fw::Node> Paint1, Paint2;   // the two muffs as they sit on his ears
    fw::Ref<fw::Node> Paint3;           // the earmuffs in one piece, carried
    fw::Ref<fw::Node> Pos;              // his ears
    fw::Ref<fw::Node> HeadPhone;        // shown once the earmuffs are off
    fw::Ref<fw::Node> ParentObj, ParentObj1;   // drag parent, home parent
    fw::Vec2 v;                         // Paint3's default position
    bool boolDrag1 = false;             // never set: Paint3 is hidden once solved
    int n = 0;                          // kept for the family's fields; no handler uses it

    // How far from his ears the earmuffs must be let go, world units (at least).
    static constexpr float kAwayRadius = 0.68f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void DragPaint();
    void EndDragPaint();
};

}  // namespace game
