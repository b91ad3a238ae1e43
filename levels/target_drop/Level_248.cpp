// Level_248: a windy day and the kite lies in the grass. Lifted up to the height of the
// wind it flies (the level is won); let go lower it drops back, its tail following. The
// umbrella only folds and opens when tapped. The kite and its tail are the family's rule,
// read from the template ("above": the height of the target is enough); the level adds the
// umbrella.
#include "idioms/Idioms.h"
#include "levels/target_drop/TargetDropLevel.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Image.h"

namespace game {

class Level_248 : public TargetDropLevel {
    FW_CLASS(Level_248)
public:
    fw::Ref<fw::Node> umbrella;              // its picture folds and opens
    fw::Sprite umbrellaOpen, umbrellaClose;
    fw::ClipPtr audioClip;                   // the umbrella's snap
    bool isUmbrellaClose = false;

    void Reflect(fw::Reflector& r) override {
        TargetDropLevel::Reflect(r);
        r.field("umbrella", umbrella);
        r.field("umbrellaOpen", umbrellaOpen);
        r.field("umbrellaClose", umbrellaClose);
        r.field("audioClip", audioClip);
        r.handler("TapUmbrella", &Level_248::TapUmbrella);
    }

    void Validate(fw::ValidationReport& report) const override {
        TargetDropLevel::Validate(report);
        idiom::Need(report, {{"carried", &carried}, {"umbrella", &umbrella}});
    }

    void Start() override {
        TargetDropLevel::Start();
        isUmbrellaClose = false;
    }

    void TapUmbrella() {
        if (won) return;
        idiom::PlayClip(audioClip);
        idiom::SetPicture(umbrella, isUmbrellaClose ? umbrellaOpen : umbrellaClose);
        if (fw::Image* img = umbrella ? umbrella->GetComponent<fw::Image>() : nullptr)
            img->SetNativeSize();
        isUmbrellaClose = !isUmbrellaClose;
    }
};

FW_REGISTER(Level_248);

}  // namespace game
