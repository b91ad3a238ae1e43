// SwipeReportLevel: a deliberate swipe on the swiped thing changes `before` for `after` and
// reports the step; the win follows the report (OnUpdate). The thing's hit area binds its
// EndDrag to the level node's Swipes detector (`Swipes.test`, with the template's minLength
// and minSpeed), so a tap, a nudge or a finger drawn slowly decides nothing. `direction`
// ("left", "right", "up", "down"; empty: any) is the swipe that counts.
#pragma once
#include <string>

#include "core/Level.h"

namespace game {

class SwipeReportLevel : public Level {
public:
    fw::Ref<fw::Node> before, after;
    std::string direction;
    bool isWin = false;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void Update() override;
    // It acts on its swipe flag until the swipe is reported, and waits otherwise.
    fw::FrameNeed WantsFrame() const override;
    void OnUpdate() override;

private:
    bool done_ = false;
};

}  // namespace game
