// Level_259: a tap on the right thing shows the ring and the level's own step report
// solves it. Two gifts can be dragged about, drawn above the scene meanwhile, but they
// always snap back. Nothing answers once solved.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_259 : public Level {
    FW_CLASS(Level_259)
public:
    fw::Ref<fw::Node> ring;                 // shown by the tap
    fw::Ref<fw::Node> objDrag1, objDrag2;   // decoys
    bool isWin = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void Tap();
    void Drag(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    idiom::Homes homes_;
};

}  // namespace game
