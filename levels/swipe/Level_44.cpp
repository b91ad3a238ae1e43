// Level_44: someone is struggling in the sea while the ring buoy hangs out of reach on its
// rope. A slide across the rope (a node tagged "link") cuts it and the buoy drops into the
// water beside the swimmer. Touching the rope without sliding does nothing.
#include "core/Level.h"
#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_44 : public Level {
    FW_CLASS(Level_44)
public:
    fw::Ref<fw::Node> WaterFloat1;   // the buoy hanging from the arm
    fw::Ref<fw::Node> WaterFloat2;   // the buoy floating beside the swimmer
    fw::Ref<fw::Node> WaterFloat3;   // the rope it hangs on
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("WaterFloat1", WaterFloat1);
        r.field("WaterFloat2", WaterFloat2);
        r.field("WaterFloat3", WaterFloat3);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"WaterFloat1", &WaterFloat1},
                           {"WaterFloat2", &WaterFloat2},
                           {"WaterFloat3", &WaterFloat3}});
    }

    void Start() override {
        _boolItem = false;
        audioSource = idiom::LevelAudio(this);
    }

    void FixedUpdate() override {
        if (_boolItem || !idiom::Live(this)) return;
        fw::Node* link = idiom::LinkUnderPointer(node());
        // The slide flag is left raised after the cut; the done flag ends the polling.
        if (!link || !Lv30_Swipe::swipe) return;
        link->Destroy();
        _boolItem = true;
        idiom::HideAll({WaterFloat1, WaterFloat3});
        idiom::Show(WaterFloat2);
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_44);

}  // namespace game
