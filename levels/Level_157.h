// Level_157: too dark to read. A swipe down pulls the lamp's cord and the light comes on.
// Every downward swipe is used up when seen; only the first one does anything.
#pragma once
#include "core/Level.h"

namespace game {

class Level_157 : public Level {
    FW_CLASS(Level_157)
public:
    fw::Ref<fw::Node> Sum, Sum1;   // the dark room, the lamp lit
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
};

}  // namespace game
