/*
 * Keeps one process-wide registration. Current looks at the owner on each call and returns null
 * once it is gone or destroyed, so the service pointer is not handed out after its owner.
 */
#include "services/CrossAdsService.h"

namespace game {

namespace {
fw::Ref<fw::Component> g_owner;
CrossAdsService* g_service = nullptr;
}  // namespace

void CrossAdsService::Register(fw::Component* owner, CrossAdsService* service) {
    g_owner = owner;
    g_service = owner ? service : nullptr;
}

void CrossAdsService::Unregister(CrossAdsService* service) {
    if (g_service != service) return;
    g_owner = nullptr;
    g_service = nullptr;
}

CrossAdsService* CrossAdsService::Current() {
    fw::Component* owner = g_owner.get();
    if (!owner || owner->IsDestroyed()) return nullptr;
    return g_service;
}

}  // namespace game
