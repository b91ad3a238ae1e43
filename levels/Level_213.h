// Level_213: a toy robot with a flat battery. The new battery dropped on its hatch wakes it;
// the cookie and the juice box are decoys.
#pragma once
#include "levels/DecoyItemDropLevel.h"

namespace game {

class Level_213 : public DecoyItemDropLevel {
    FW_CLASS(Level_213)
public:
    fw::Ref<fw::Node> ParentItem2;   // the decoys' home parent

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;

protected:
    fw::Node* DecoyHome() const override;
};

}  // namespace game
