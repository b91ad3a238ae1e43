// Level_182: a parcel to deliver. The parcel set down on the doormat is delivered; the
// doorbell only rings, nobody is home. The drop is the family's rule, read from the template
// (a tight reach of 0.65); the level adds the bell.
#include "idioms/Idioms.h"
#include "levels/item_drop/ItemDropLevel.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_182 : public ItemDropLevel {
    FW_CLASS(Level_182)
public:
    fw::ClipPtr Bell;
    fw::Ref<fw::AudioSource> audioSource;        // the level's own source

    void Reflect(fw::Reflector& r) override {
        ItemDropLevel::Reflect(r);
        r.field("Bell", Bell);
        r.handler("TapBell", &Level_182::TapBell);
    }

    void Start() override {
        ItemDropLevel::Start();
        audioSource = idiom::LevelAudio(this);
    }

    void TapBell() {
        if (boolItem) return;
        idiom::PlayLevelAudio(audioSource, Bell);
    }
};

FW_REGISTER(Level_182);

}  // namespace game
