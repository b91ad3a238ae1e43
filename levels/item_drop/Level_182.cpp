// Level_182: a parcel to deliver. The parcel set down on the doormat is delivered; the
// doorbell only rings, nobody is home.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace fw {
}

namespace game {

class Level_182 : public Level {
    FW_CLASS(Level_182)
public:
    fw::Ref<fw::Node> Item, Pos, Item1;          // the parcel, the doormat, the delivered parcel
    fw::ClipPtr Bell;
    fw::Vec2 v;
    bool boolItem = false;
    fw::Ref<fw::AudioSource> audioSource;        // the level's own source

    // Reach of the doormat, world units.
    static constexpr float kRadius = 0.65f;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("Item", Item);
        r.field("Pos", Pos);
        r.field("Item1", Item1);
        r.field("Bell", Bell);
        r.handler("DragItem", &Level_182::DragItem);
        r.handler("EndDrag", &Level_182::EndDrag);
        r.handler("TapBell", &Level_182::TapBell);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Item", &Item}, {"Pos", &Pos}, {"Item1", &Item1}});
    }

    void Start() override {
        v = idiom::DefaultPosition(Item);
        audioSource = idiom::LevelAudio(this);
        boolItem = false;
    }

    void DragItem() {
        if (boolItem) return;
        idiom::Follow(Item);
    }

    void EndDrag() {
        if (boolItem) return;
        if (idiom::Dropped(Item, Pos, kRadius))
            idiom::ItemSuccess(this, boolItem, {Item}, {Item1});
        else
            idiom::Miss(Item, v);
    }

    void TapBell() {
        if (boolItem) return;
        idiom::PlayLevelAudio(audioSource, Bell);
    }
};

FW_REGISTER(Level_182);

}  // namespace game
