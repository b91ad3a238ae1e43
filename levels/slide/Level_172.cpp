// Level_172: the cat waits outside the bolted door. The bolt only slides to the right of
// its locked place; slid open it clicks into place, the door opens and the level is won,
// otherwise it slides back.
#include "core/Level.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_172 : public Level {
    FW_CLASS(Level_172)
public:
    fw::Ref<fw::Node> objDrag, target;
    fw::ClipPtr audioClip;           // the bolt's scrape, at the grab
    float offsetWin = 0.5f;          // reach of the target, world units (template)
    fw::Vec2 posDefault;

    // The bolt's local x never goes below this, parent units.
    static constexpr float kSlideMinX = 130;

    void Reflect(fw::Reflector& r) override {
        Level::Reflect(r);
        r.field("objDrag", objDrag);
        r.field("target", target);
        r.field("offsetWin", offsetWin);
        r.field("audioClip", audioClip);
        r.handler("Drag", &Level_172::Drag);
        r.handler("EndDrag", &Level_172::EndDrag);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"objDrag", &objDrag}, {"target", &target}});
    }

    void Start() override { posDefault = idiom::DefaultPosition(objDrag); }

    void Drag() {
        if (IsHintShown()) HideHint();
        if (!slide_.isClick) idiom::PlayClip(audioClip);
        slide_.Drag(objDrag);
    }

    void EndDrag() {
        slide_.End();
        if (!idiom::Dropped(objDrag, target, offsetWin)) {
            idiom::Miss(objDrag, posDefault);
            return;
        }
        objDrag->localPosition = target->localPosition;
        idiom::LockRelay(objDrag);
        idiom::WinCheck();
    }

private:
    idiom::Slide slide_ = idiom::Slide::X().Min(kSlideMinX);
};

FW_REGISTER(Level_172);

}  // namespace game
