// Level_73: the puzzle lives in a component of the template (the battery put into the
// robot); the script runs the win check on its step report. Two decoys are served by one
// handler pair that finds their places by name: whatever is dropped, they go back.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_73 : public Level {
    FW_CLASS(Level_73)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2;  // decoys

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
