/*
 * Ties the cross ads to a screen. With followActive set, enabling and disabling the component show
 * and hide them through the Bridge's main-thread queue; the two handlers call the Bridge directly
 * instead.
 */
#include "crosspromo/CrossAdsEvent.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"
#include "services/Bridge.h"

namespace game {

FW_REGISTER(CrossAdsEvent);

void CrossAdsEvent::Reflect(fw::Reflector& r) {
    r.field("container", container);
    r.field("followActive", followActive);
    r.handler("ShowCrossAds", &CrossAdsEvent::ShowCrossAds);
    r.handler("HideCrossAds", &CrossAdsEvent::HideCrossAds);
}

void CrossAdsEvent::Validate(fw::ValidationReport& report) const {
    if (!container) report.Missing("container");
}

void CrossAdsEvent::OnEnable() {
    if (!followActive) return;
    Bridge* bridge = Bridge::instance;
    if (!bridge) return;
    // The queue can run after this component is destroyed, so the action holds a Ref rather than
    // this.
    fw::Ref<CrossAdsEvent> self = this;
    bridge->ExecuteOnMainThread.Enqueue([self] {
        // The screen may have closed again before the queue ran.
        if (CrossAdsEvent* e = self.get(); e && e->IsActiveAndEnabled()) e->ShowCrossAds();
    });
}

void CrossAdsEvent::OnDisable() {
    if (!followActive) return;
    Bridge* bridge = Bridge::instance;
    if (!bridge) return;
    // Captures nothing from the component, so the hide still goes through if the screen is
    // destroyed first. The Bridge is looked up again when the action runs.
    bridge->ExecuteOnMainThread.Enqueue([] {
        if (Bridge* b = Bridge::instance) b->HideCrossAds();
        fw::Log::Info("HideCrossAds");
    });
}

void CrossAdsEvent::ShowCrossAds() {
    if (Bridge* bridge = Bridge::instance) bridge->ShowCrossAds(container.get(), kShowDelay);
}

void CrossAdsEvent::HideCrossAds() {
    if (Bridge* bridge = Bridge::instance) bridge->HideCrossAds();
    fw::Log::Info("HideCrossAds");
}

}  // namespace game
