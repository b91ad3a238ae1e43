// Level_168: bedtime, and the brush is still dry. A swipe up along the tube (its own swipe
// tracker, judged by `test`) lets every further drag on the tube squeeze it: the tube gets
// shorter a little per drag event, and at 0.65 of its height the paste is on the brush.
// Swiping up without squeezing does not win; a move shorter than `minLength` decides
// nothing. The cup and the cap are decoys.
#include <cmath>

#include "core/Flags.h"
#include "idioms/Idioms.h"
#include "levels/touch/TouchLevel.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registry.h"

namespace game {

class Level_168 : public TouchLevel, public flags::Level_168 {
    FW_CLASS(Level_168)
public:
    static constexpr float kSqueezeStep = 0.05f;     // y scale per drag event
    static constexpr float kSqueezedScale = 0.65f;   // the tube's height at which the paste is out

    fw::Ref<fw::Node> Cord;            // the tube, squeezed shorter
    fw::Ref<fw::Node> Cord1, Cord2;    // the dry brush, the brush with paste
    fw::Ref<fw::Node> Sum, Sum1;       // the grubby grin, the sparkling smile
    fw::Vec2 startTouch, swipeDelta;   // the tracker, screen pixels (y up)
    bool isDraging = false;
    bool isSound = false;              // the swipe sound has played in this level
    fw::Ref<fw::AudioSource> audioSource;
    bool boolItem = false;
    float minLength = 0;               // a shorter move decides nothing, canvas units
    fw::Vec3 scale;                    // Cord's stored local scale
    // Class-wide swipe flags of this copy of the tracker, cleared when first enabled.

    void Reflect(fw::Reflector& r) override {
        TouchLevel::Reflect(r);
        r.field("Cord", Cord);
        r.field("Cord1", Cord1);
        r.field("Cord2", Cord2);
        r.field("minLength", minLength);
        r.field("Sum", Sum);
        r.field("Sum1", Sum1);
        r.handler("test", &Level_168::test);
        r.handler("DargCord", &Level_168::DargCord);
    }

    void Validate(fw::ValidationReport& report) const override {
        idiom::Need(report, {{"Cord", &Cord},
                           {"Cord1", &Cord1},
                           {"Cord2", &Cord2},
                           {"Sum", &Sum},
                           {"Sum1", &Sum1}});
    }

    void Start() override {
        flags::Level_168::ClearAtStart();
        boolItem = isSound = isDraging = false;
        audioSource = idiom::LevelAudio(this);
        scale = Cord->localScale;
    }

    void Update() override {
        if (!idiom::Live(this)) return;
        idiom::TrackSwipe(isDraging, startTouch, swipeDelta);
    }

    void test() {
        if (!isSound) {
            isSound = true;
            idiom::PlayLevelAudio(audioSource);
        }
        if (minLength > 0 && idiom::SwipeLength(node(), swipeDelta) < minLength) return;
        swipeU = std::fabs(swipeDelta.x) < std::fabs(swipeDelta.y) && swipeDelta.y > 0;
        if (swipeU) swipe = true;
    }

    void DargCord() {
        if (boolItem || !swipeU || scale.y <= kSqueezedScale) return;
        scale.y -= kSqueezeStep;
        Cord->localScale = scale;
        if (scale.y > kSqueezedScale) return;
        idiom::Replace(Cord1, Cord2);
        idiom::Replace(Sum, Sum1);
        boolItem = true;
        HideHint();
        idiom::WinCheck();
    }
};

FW_REGISTER(Level_168);

}  // namespace game
