// TapLevel: what the tap levels share. `decoys` are things that invite a move and are not the
// answer: a drag takes one along and lets it go with the fail sound, back where it started
// (DragDecoy / EndDragDecoy); a tap wobbles it with the fail sound (TapDecoy). A template
// binds them with the decoy's path: "relay": {"Tap": "Level_138.TapDecoy(Before/Image/ScrewA)"}.
#pragma once
#include <vector>

#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class TapLevel : public Level {
public:
    std::vector<fw::Ref<fw::Node>> decoys;   // found again by name when they snap back

    // Degrees of a tapped decoy's wobble.
    static constexpr float kDecoyWobble = 6;

    void Reflect(fw::Reflector& r) override;
    void Start() override;

    void DragDecoy(fw::Node* n);
    void EndDragDecoy(fw::Node* n);
    void TapDecoy(fw::Node* n);

private:
    idiom::Homes homes_;
};

}  // namespace game
