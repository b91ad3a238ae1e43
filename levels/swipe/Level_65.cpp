// Level_65: the piñata hangs high on its rope over the party. A slide across the rope (a
// node tagged "link") cuts it: the piñata drops and bursts into sweets. Taps on the piñata
// do nothing.
#include "core/Level.h"
#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_65 : public Level {
    FW_CLASS(Level_65)
public:
    fw::Ref<fw::Node> Cord1, Cord2;   // the piñata on its rope, the cut rope and the sweets
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Cord1", Cord1);
        r.field("Cord2", Cord2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Cord1", &Cord1},
                           {"Cord2", &Cord2}});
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
        idiom::Replace(Cord1, Cord2);
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_65);

}  // namespace game
