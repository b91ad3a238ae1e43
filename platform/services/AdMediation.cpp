/*
 * Keeps the current mediation in an atomic pointer, which a dying mediation clears only while it
 * still points to itself.
 */
#include "platform/services/AdMediation.h"

#include <atomic>

namespace fw {

namespace {
std::atomic<AdMediation*> g_current{nullptr};
}

AdMediation::~AdMediation() {
    AdMediation* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

AdMediation* AdMediation::Current() { return g_current.load(); }

void AdMediation::SetCurrent(AdMediation* m) { g_current.store(m); }

}  // namespace fw
