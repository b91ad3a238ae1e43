/*
 * Writes one reading into a text label, either the x scale of a target node or the name of a
 * swipe. Swipes arrive through static flags that Update lowers as it reads them, so each raised
 * flag is shown once and the text stays until another comes.
 */
#include "behaviours/GalleryReadout.h"

#include <cstdio>

#include "idioms/Idioms.h"
#include "behaviours/Swipes.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Label.h"

namespace game {

FW_REGISTER(GalleryReadout);

void GalleryReadout::Reflect(fw::Reflector& r) {
    r.field("text", text);
    r.field("mode", mode);
    r.field("target", target);
    r.field("prefix", prefix);
}

void GalleryReadout::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"text", &text}});
    if (mode == "scale") idiom::Need(report, {{"target", &target}});
    else if (mode != "swipes") report.Problem("mode must be \"swipes\" or \"scale\"");
}

void GalleryReadout::Update() {
    if (!text) return;
    if (mode == "scale") {
        if (!target) return;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", target->localScale.x);
        text->text = prefix + buf;
        return;
    }
    const std::pair<bool*, SwipeDir> flags[] = {{&Swipes::swipeL, SwipeDir::Left},
                                                {&Swipes::swipeR, SwipeDir::Right},
                                                {&Swipes::swipeU, SwipeDir::Up},
                                                {&Swipes::swipeD, SwipeDir::Down}};
    // The loop does not stop at the first hit: with left and up both raised, both are cleared and
    // the label ends on up.
    for (auto& [flag, dir] : flags) {
        if (!*flag) continue;
        text->text = prefix + SwipeText(dir);
        *flag = false;
    }
}

}  // namespace game
