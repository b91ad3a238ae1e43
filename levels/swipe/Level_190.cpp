// Level_190: the campfire has got out of hand and a bucket of water hangs right above it.
// A slide across the bucket's rope (a node tagged "link") cuts it: the bucket drops under
// gravity onto the flames, the fire goes out in a puff of steam and the level is solved
// while the bucket is still falling. Touching the rope without sliding does nothing.
#include "core/Level.h"
#include "early_levels/Lv30_Swipe.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_190 : public Level {
    FW_CLASS(Level_190)
public:
    static constexpr float kBucketGoneSeconds = 1.5f;   // the falling bucket hides after this

    fw::Ref<fw::Node> Cord;          // the whole rope and the roaring fire
    fw::Ref<fw::Node> Cord1, Cord2;  // the cut rope, the steam over the doused fire
    fw::Ref<fw::Node> Sum;           // the bucket: a static body that falls once cut
    fw::ClipPtr audioClip;           // the snap of the rope
    bool _boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Cord", Cord);
        r.field("Cord1", Cord1);
        r.field("Cord2", Cord2);
        r.field("Sum", Sum);
        r.field("audioClip", audioClip);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Cord", &Cord},
                           {"Cord1", &Cord1},
                           {"Cord2", &Cord2},
                           {"Sum", &Sum}});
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
        idiom::PlayClip(audioClip);
        idiom::Replace(Cord, Cord1);
        idiom::Show(Cord2);
        DelayCord();
        if (auto* body = Sum->GetComponent<fw::Rigidbody2D>())
            body->SetBodyType(fw::BodyType::Dynamic);
        HideHint();
        idiom::WinCheck();
    }

private:
    void DelayCord() {
        fw::Ref<fw::Node> sum = Sum;
        idiom::After(this, kBucketGoneSeconds, [sum] { idiom::Hide(sum); });
    }
};

FW_REGISTER(Level_190);

}  // namespace game
