// Level_254: the first tap on a cloud rocks it; then lightning and rain show and the
// level's own step report solves it. Later taps do nothing.
#pragma once
#include "core/Level.h"

namespace game {

class Level_254 : public Level {
    FW_CLASS(Level_254)
public:
    fw::Ref<fw::Node> lighting, rain;   // shown once the cloud has rocked
    bool isWin = false;

    // The cloud's rock, degrees.
    static constexpr float kShake = 0.75f;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnUpdate() override;

    void TapCloud(fw::Node* node);
};

}  // namespace game
