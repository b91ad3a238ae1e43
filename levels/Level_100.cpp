/*
 * Polls the downward swipe flag each frame and, on the first one seen, swaps the two curtain nodes
 * and the lighting, then runs the win check.
 */
#include "levels/Level_100.h"

#include "behaviours/Swipes.h"
#include "idioms/Idioms.h"
#include "platform/scene/Registry.h"

namespace game {

FW_REGISTER(Level_100);

void Level_100::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("Curtain", Curtain);
    r.field("Sunlight", Sunlight);
    r.field("Curtain1", Curtain1);
    r.field("Image", Image);
}

void Level_100::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"Curtain", &Curtain},
                       {"Sunlight", &Sunlight},
                       {"Curtain1", &Curtain1},
                       {"Image", &Image}});
}

void Level_100::Start() { boolItem = false; }

void Level_100::Update() {
    if (boolItem || !idiom::Live(this) || !idiom::Consume(Swipes::swipeD, false)) return;
    // The swipe flag is read without being cleared, so this latch is what stops the next frame
    // from repeating the swap and the win check.
    boolItem = true;
    idiom::HideAll({Curtain, Sunlight});
    idiom::ShowAll({Curtain1, Image});
    HideHint();
    idiom::WinCheck();
}

}  // namespace game
