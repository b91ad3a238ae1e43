#include "platform/core/QuitRequest.h"

#include <atomic>

#include "platform/core/Log.h"

namespace fw {

namespace {
std::atomic<bool> g_asked{false};
}

void QuitRequest::Ask() {
    if (!g_asked.exchange(true)) Log::Info("Quit requested");
}

bool QuitRequest::Asked() { return g_asked.load(); }

void QuitRequest::Clear() { g_asked = false; }

}  // namespace fw
