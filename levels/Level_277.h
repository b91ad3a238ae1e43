// Level_277: the grumpy cat wants stroking, not poking. A stroke across its fur (the drag
// that ends on the cat's swipe area) makes it purr; a tap does nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_277 : public Level {
    FW_CLASS(Level_277)
public:
    fw::Ref<fw::Node> before, after;   // the grumpy cat, the purring cat
    bool isWin = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;

    void Swipe();
};

}  // namespace game
