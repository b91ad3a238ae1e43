// TouchLevel: what the touch rules share. Besides the gesture that solves the level, the
// scene may hold decoys: things that look usable and do nothing. A decoy's relay binds
// "DragDecoy(<node>)" and "EndDragDecoy(<node>)": dragged, it follows the finger; let go, it
// plays the fail sound and snaps back to where it stood when it was first dragged.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class TouchLevel : public Level {
public:
    void Reflect(fw::Reflector& r) override;

    void DragDecoy(fw::Node* decoy);
    void EndDragDecoy(fw::Node* decoy);

private:
    idiom::Homes decoyHomes_;   // each decoy's home, taken at its first drag
};

}  // namespace game
