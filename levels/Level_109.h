// Level_109: a note far too small to read lies on the desk. Spread two fingers on it; at
// twice its size the ZoomOut on the level's node wins. The magnifier and the glasses are
// decoys: dragged, they only go back. While a spread is under way a step report locks them.
#pragma once
#include "core/Level.h"

namespace game {

class Level_109 : public Level {
    FW_CLASS(Level_109)
public:
    fw::Ref<fw::Node> objDrag, objDrag1;   // decoys: the magnifier, the glasses
    fw::Vec2 posDefault, posDefault1;      // their default positions

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void DragItem();
    void EndDrag();
    void DragItem1();
    void EndDrag1();
};

}  // namespace game
