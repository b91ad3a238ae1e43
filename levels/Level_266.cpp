/*
 * Keeps a running swipe measurement and lets a drag event turn it into the win. Update feeds
 * startTouch and swipeDelta while the level is live, and test_1 reads the latest delta, swaps the
 * pictures and sets boolItem, after which both handlers do nothing.
 */
#include "levels/Level_266.h"

#include <cmath>

#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_266);

namespace {
constexpr float kRattle = 1.f;   // degrees of the mirror's shake
}  // namespace

void Level_266::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Obj", Obj);
    r.field("Obj1", Obj1);
    r.field("Item1", Item1);
    r.field("Item2", Item2);
    r.field("audioClip", audioClip);
    r.handler("test_1", &Level_266::test_1);
    r.handler("TapItem", &Level_266::TapItem);
}

void Level_266::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Obj", &Obj},
                       {"Obj1", &Obj1},
                       {"Item1", &Item1},
                       {"Item2", &Item2}});
}

void Level_266::Start() {
    boolItem = isDraging = false;
    startTouch = swipeDelta = {0, 0};
}

void Level_266::Update() {
    if (!idiom::Live(this)) return;
    idiom::TrackSwipe(isDraging, startTouch, swipeDelta);
}

void Level_266::test_1() {
    if (boolItem) return;
    // Equal magnitudes mean no dominant axis, which also covers a zero delta: (0, 0) and (30, -30)
    // are refused, (30, -12) wipes.
    if (std::fabs(swipeDelta.x) == std::fabs(swipeDelta.y)) return;
    idiom::HideAll({Obj, Item1});
    idiom::Show(Item2);
    boolItem = true;
    HideHint();
    idiom::WinCheck();
}

void Level_266::TapItem() {
    if (boolItem) return;
    idiom::PlayClip(audioClip);
    idiom::Shake(Obj1, kRattle);
}

}  // namespace game
