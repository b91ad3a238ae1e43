/*
 * Counts taps to fade in pictures and solve the level, while two loose objects can be dragged and
 * sent home. Start registers both objects in homes_, which EndDrag relies on. The drag handlers
 * get the node as an argument, so one pair serves both objects.
 */
#include "levels/Level_54.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

namespace game {

FW_REGISTER(Level_54);

void Level_54::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("bg", bg);
    r.field("btn", btn);
    r.field("listImage", listImage);
    r.field("objDrag1", objDrag1);
    r.field("objDrag2", objDrag2);
    r.handler("Tap", &Level_54::Tap);
    r.handler("DragItem", &Level_54::DragItem);
    r.handler("EndDrag", &Level_54::EndDrag);
}

void Level_54::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"bg", &bg},
                       {"btn", &btn},
                       {"objDrag1", &objDrag1},
                       {"objDrag2", &objDrag2}});
    // The solving tap has index 2, so 2 + 1 = 3 pictures are required.
    if (listImage.size() < static_cast<size_t>(kLastTap + 1))
        report.Problem("listImage needs one picture for each of the three taps");
    for (size_t i = 0; i < listImage.size(); ++i)
        if (!listImage[i]) report.Problem("listImage[" + std::to_string(i) + "] is not set");
}

void Level_54::Start() {
    homes_.Add({objDrag1, objDrag2});
}

void Level_54::Tap() {
    HideHint();
    idiom::Shake(bg, kShake);
    // k is still the count before this tap: the first tap fades in listImage[0], the third
    // listImage[2]. A tap past the end of the list fades nothing but still counts.
    if (k >= 0 && static_cast<size_t>(k) < listImage.size()) {
        if (fw::Image* img = listImage[static_cast<size_t>(k)].get()) {
            fw::Ref<fw::Image> ref = img;
            fw::Tw::To([img] { return img->color.a; }, [img](float a) { img->color.a = a; }, 1.f,
                       kFadeSeconds, ref);
        }
    }
    idiom::PlayLevelAudio(idiom::LevelAudio(this));
    // On the third tap before is 2 and k becomes 3, so the button goes off and the win check runs.
    const int before = k++;
    if (before == kLastTap) {
        idiom::SetButton(btn, false);
        idiom::WinCheck();
    }
}

void Level_54::DragItem(fw::Node* node) {
    HideHint();
    idiom::FollowZ(node);
}

void Level_54::EndDrag(fw::Node* node) { homes_.Miss(node); }

}  // namespace game
