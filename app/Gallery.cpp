/*
 * Drives the gallery scenes through shared state: the stage opens play, raises the hint flag and
 * polls for the HUD closing, while the level script counts its updates on a label.
 */
#include "app/Gallery.h"

#include <string>

#include "idioms/Idioms.h"
#include "behaviours/TrueFall.h"
#include "core/Flags.h"
#include "core/UiUtil.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Label.h"
#include "screens/GamePlay.h"

namespace game {

FW_REGISTER(GalleryStage);
FW_REGISTER(GalleryLevel);

void GalleryStage::Reflect(fw::Reflector& r) {
    r.field("hud", hud);
    r.field("solved", solved);
    r.handler("TakeHint", &GalleryStage::TakeHint);
}

void GalleryStage::Validate(fw::ValidationReport& report) const {
    idiom::Need(report, {{"hud", &hud}, {"solved", &solved}});
}

void GalleryStage::Start() {
    // A scene without a HUD still has to enter Play, since TakeHint does nothing outside it.
    if (hud) hud->OnOpen();
    else flags::UIController::currentState = flags::UIController::State::Play;
}

void GalleryStage::Update() {
    // Once solved is active the first test fails, so Show is not called again on later frames.
    if (solved && !solved->ActiveSelf() && hud && !hud->node()->ActiveSelf()) idiom::Show(solved.get());
}

void GalleryStage::TakeHint() {
    if (idiom::InPlay()) flags::GamePlay::_boolHint = true;
}

void GalleryLevel::Reflect(fw::Reflector& r) {
    Level::Reflect(r);
    r.field("status", status);
    r.field("steps", steps);
}

void GalleryLevel::OnUpdate() {
    ++steps;
    UiUtil::SetText(status.get(), "Steps reported: " + std::to_string(steps));
    TrueFall::_boolTrue = true;
}

}  // namespace game
