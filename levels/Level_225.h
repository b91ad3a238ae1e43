// Level_225: a component of the template (the real drop) reports the solving step; the
// script then swaps the before/after pair, locks the two decoys and runs the win check.
// The decoys are served by one handler pair that finds their places by name.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_225 : public Level {
    FW_CLASS(Level_225)
public:
    fw::Ref<fw::Node> objB, objA;               // before / after pair
    fw::Ref<fw::Node> objDrag1, objDrag2;       // decoys
    fw::Ref<fw::Node> parentBefore, parentAfter; // home parent, drag parent of the decoys

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    idiom::Homes homes_;
};

}  // namespace game
