// Level_87: a swipe to the right turns the signpost round. The swipe detector on the
// level's node raises the flag; the script reacts once, in its frame update.
#pragma once
#include "core/Level.h"

namespace game {

class Level_87 : public Level {
    FW_CLASS(Level_87)
public:
    fw::Ref<fw::Node> Signpost1, Signpost2;   // pointing the wrong way, turned round
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
