/*
 * Update feeds the swipe tracker while the level is live, and test_1 reads the resulting
 * swipeDelta at drag events to decide whether the fog goes. The two share no other data, so test_1
 * judges whatever the last Update left.
 */
#include "levels/Level_266.h"

#include <cmath>

#include "levels/LevelScript.h"
#include "levels/SwipePinchIdioms.h"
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
    if (!script::Live(this)) return;
    script::TrackSwipe(isDraging, startTouch, swipeDelta);
}

void Level_266::test_1() {
    if (boolItem) return;
    // Equal sizes mean no clear direction. That covers a touch with no movement, 0 against 0, and
    // an exact diagonal such as (30, -30); (-40, 10) passes as a sideways swipe.
    if (std::fabs(swipeDelta.x) == std::fabs(swipeDelta.y)) return;
    script::HideAll({Obj, Item1});
    script::Show(Item2);
    // Raised before the win check, so further drag events of the same swipe cannot solve the level
    // twice.
    boolItem = true;
    HideHint();
    idiom::WinCheck();
}

void Level_266::TapItem() {
    if (boolItem) return;
    script::PlayClip(audioClip);
    script::Shake(Obj1, kRattle);
}

}  // namespace game
