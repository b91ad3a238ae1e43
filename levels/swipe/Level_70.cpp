// Level_70: the sailboat is still tied to the jetty. A slide across the mooring rope (a
// node tagged "link") cuts it in two and the boat is free to sail. Touching the rope
// without sliding does nothing.
#include "core/Level.h"
#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_70 : public Level {
    FW_CLASS(Level_70)
public:
    fw::Ref<fw::Node> Cord;           // the mooring rope
    fw::Ref<fw::Node> Cord1, Cord2;   // the end left on the bollard, the end on the boat
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Cord", Cord);
        r.field("Cord1", Cord1);
        r.field("Cord2", Cord2);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Cord", &Cord},
                           {"Cord1", &Cord1},
                           {"Cord2", &Cord2}});
    }

    void Start() override {
        _boolItem = false;
        audioSource = idiom::LevelAudio(this);
    }

    void FixedUpdate() override {
        if (_boolItem || !idiom::Live(this)) return;
        fw::Node* link = idiom::LinkUnderPointer(node());
        if (!link || !Lv30_Swipe::swipe) return;
        link->Destroy();
        _boolItem = true;
        Lv30_Swipe::swipe = false;
        idiom::Hide(Cord);
        idiom::ShowAll({Cord1, Cord2});
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_70);

}  // namespace game
