// Level_258: a component of the template (the crown's drop on the king's head) reports the
// solving step; the script then runs the level's win. The two hats are decoys served by one
// handler pair: lifted while dragged, and back to their places, found by name, when let go.
#pragma once
#include "core/Level.h"
#include "idioms/Idioms.h"

namespace game {

class Level_258 : public Level {
    FW_CLASS(Level_258)
public:
    fw::Ref<fw::Node> objDrag1, objDrag2;  // decoys

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnUpdate() override;

    void Drag(fw::Node* node);
    void EndDrag(fw::Node* node);

private:
    idiom::Homes homes_;
};

}  // namespace game
