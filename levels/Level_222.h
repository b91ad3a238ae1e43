// Level_222: one tap on the button swaps objBefore for objAfter and solves the level. Three
// decoys can be dragged about, each carrying its own fish, but they always snap back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_222 : public Level {
    FW_CLASS(Level_222)
public:
    fw::Ref<fw::Node> btn;                          // the tapped button
    fw::Ref<fw::Node> objBefore, objAfter;          // swapped by the tap
    fw::Ref<fw::Node> objDrag1, objDrag2, objDrag3; // decoys (siblings of their fish)
    fw::Ref<fw::Node> fish1, fish2, fish3;          // carried by objDrag1..3

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;

    void Tap();
    void DragItem(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    fw::Node* FishOf(const fw::Node* node) const;
    idiom::Homes homes_;
};

}  // namespace game
