/*
 * Hands the widget's parts and its tap handler to reflection, reports parts left unset in the
 * template, and passes a tap on to the callback currently held.
 */
#include "crosspromo/CrossAdsPrefab.h"

#include "platform/scene/Registry.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

FW_REGISTER(CrossAdsPrefab);

void CrossAdsPrefab::Reflect(fw::Reflector& r) {
    r.field("farther", farther);
    r.field("txtShowName", txtShowName);
    r.field("tv", tv);
    r.field("obcrossinstall", obcrossinstall);
    r.field("curveIn", curveIn);
    r.handler("ClickCross", &CrossAdsPrefab::ClickCross);
}

void CrossAdsPrefab::Validate(fw::ValidationReport& report) const {
    if (!farther) report.Missing("farther");
    if (!txtShowName) report.Missing("txtShowName");
    if (!obcrossinstall) report.Missing("obcrossinstall");
    if (!tv) {
        report.Missing("tv");
    } else {
        // A missing Image or CanvasGroup does not stop the widget: TBcrossinstall skips the sizing
        // or the fade that needs it, so this report is where the gap shows up.
        if (!tv->GetComponent<fw::Image>()) report.Problem("tv has no Image");
        if (!tv->GetComponent<fw::CanvasGroup>()) report.Problem("tv has no CanvasGroup");
    }
    fw::Ease ease;
    if (!fw::ParseEase(curveIn, ease)) report.Problem("curveIn is not an ease name: " + curveIn);
}

void CrossAdsPrefab::ClickCross() {
    // Before the first ShowCrossAds no callback is set, and a tap does nothing.
    if (OnClickCross) OnClickCross();
}

}  // namespace game
