// Level_187: the picnic basket hangs high in the tree, out of reach. A slide across its rope
// (a node tagged "link") cuts it and lunch drops onto the blanket. Tapping the basket only
// swings it, a little harder each time.
#include "core/Level.h"
#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_187 : public Level {
    FW_CLASS(Level_187)
public:
    fw::Ref<fw::Node> Cord, Cord1;   // the basket on its rope, the cut rope and the basket below
    fw::Ref<fw::Node> Sum;           // the hanging basket, swings when tapped
    fw::ClipPtr basket;              // its creak
    int k = 0;                       // taps on the basket
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Cord", Cord);
        r.field("Cord1", Cord1);
        r.field("Sum", Sum);
        r.field("basket", basket);
        r.handler("TapItem", &Level_187::TapItem);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Cord", &Cord},
                           {"Cord1", &Cord1},
                           {"Sum", &Sum}});
    }

    void Start() override {
        _boolItem = false;
        k = 0;
        audioSource = idiom::LevelAudio(this);
    }

    void FixedUpdate() override {
        if (_boolItem || !idiom::Live(this)) return;
        fw::Node* link = idiom::LinkUnderPointer(node());
        if (!link || !Lv30_Swipe::swipe) return;
        link->Destroy();
        _boolItem = true;
        Lv30_Swipe::swipe = false;
        idiom::Replace(Cord, Cord1);
        HideHint();
        idiom::WinCheck();
    }

    void TapItem() {
        if (_boolItem) return;
        idiom::PlayClip(basket);
        ++k;
        idiom::Shake(Sum, idiom::Escalate(k, {1.f, 1.5f, 1.8f}));
    }
};

FW_REGISTER(Level_187);

}  // namespace game
