// SwipeReplaceLevel: a swipe the template names (`direction`: down, up, left or right)
// changes `Sum` for `Sum1` and solves the level. Every such swipe is used up when seen; only
// the first one does anything. A member that only differs in its direction is an FW_LEVEL
// line; one with a twist derives and keeps the twist.
#pragma once
#include <string>

#include "core/Level.h"

namespace game {

class SwipeReplaceLevel : public Level {
public:
    fw::Ref<fw::Node> Sum, Sum1;   // before and after the swipe
    std::string direction;         // the swipe that counts (Swipes::Flag)
    bool boolItem = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
    // It acts on its swipe flag (and clears it, also once solved), and waits otherwise.
    fw::FrameNeed WantsFrame() const override;
};

}  // namespace game
