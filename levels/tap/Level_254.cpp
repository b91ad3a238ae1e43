// Level_254: the first tap on a cloud rocks it; then lightning and rain show and the
// level's own step report solves it. Later taps do nothing.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_254 : public Level {
    FW_CLASS(Level_254)
public:
    fw::Ref<fw::Node> lighting, rain;   // shown once the cloud has rocked
    bool isWin = false;

    // The cloud's rock, degrees.
    static constexpr float kShake = 0.75f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("lighting", lighting);
        r.field("rain", rain);
        r.handler("TapCloud", &Level_254::TapCloud);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"lighting", &lighting},
                           {"rain", &rain}});
    }

    void OnUpdate() override {
        Level::OnUpdate();
        DOWin();
    }

    void TapCloud(fw::Node* node) {
        if (isWin || !node) return;
        isWin = true;
        HideHint();
        idiom::Shake(node, kShake)->OnComplete([this] {
            idiom::ShowAll({lighting, rain});
            idiom::Report(this);
        });
    }
};

FW_REGISTER(Level_254);

}  // namespace game
