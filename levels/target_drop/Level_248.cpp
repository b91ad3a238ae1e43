// Level_248: a windy day and the kite lies in the grass. Lifted up to the height of the
// wind it flies (the level is won); let go lower it drops back, its tail following. The
// umbrella only folds and opens when tapped.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Image.h"

namespace game {

class Level_248 : public Level {
    FW_CLASS(Level_248)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::Ref<fw::Node> childObjDrag;          // the tail: takes objDrag's local position
    fw::Ref<fw::Node> umbrella;              // its picture folds and opens
    fw::Sprite umbrellaOpen, umbrellaClose;
    fw::ClipPtr audioClip;                   // the umbrella's snap
    fw::Vec2 posDefault;
    bool isUmbrellaClose = false;
    bool isWin = false;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("childObjDrag", childObjDrag);
        r.field("umbrella", umbrella);
        r.field("umbrellaOpen", umbrellaOpen);
        r.field("umbrellaClose", umbrellaClose);
        r.field("audioClip", audioClip);
        r.handler("Drag", &Level_248::Drag);
        r.handler("EndDrag", &Level_248::EndDrag);
        r.handler("TapUmbrella", &Level_248::TapUmbrella);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag},
                           {"target", &target},
                           {"childObjDrag", &childObjDrag},
                           {"umbrella", &umbrella}});
    }

    void Start() override {
        posDefault = idiom::DefaultPosition(objDrag);
        isUmbrellaClose = isWin = false;
    }

    void OnUpdate() override {
        Level::OnUpdate();
        idiom::WinCheck();
    }

    void Drag() {
        idiom::FollowZ(objDrag);
        idiom::Carry(childObjDrag, objDrag);
    }

    void EndDrag() {
        if (objDrag && target && objDrag->localPosition.y >= target->localPosition.y) {
            idiom::TargetSuccess(this, {objDrag});
            isWin = true;
            return;
        }
        idiom::Miss(objDrag, posDefault);
        idiom::Carry(childObjDrag, objDrag);
    }

    void TapUmbrella() {
        if (isWin) return;
        idiom::PlayClip(audioClip);
        idiom::SetPicture(umbrella, isUmbrellaClose ? umbrellaOpen : umbrellaClose);
        if (fw::Image* img = umbrella ? umbrella->GetComponent<fw::Image>() : nullptr)
            img->SetNativeSize();
        isUmbrellaClose = !isUmbrellaClose;
    }
};

FW_REGISTER(Level_248);

}  // namespace game
