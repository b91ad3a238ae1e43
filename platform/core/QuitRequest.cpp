/*
 * Keeps two process-wide flags, atomic so that threads can set and read them without a lock.
 */
#include "platform/core/QuitRequest.h"

#include <atomic>

#include "platform/core/Log.h"

namespace fw {

namespace {
std::atomic<bool> g_asked{false};
std::atomic<bool> g_escapeHandled{false};
}

void QuitRequest::Ask() {
    // exchange returns the old value, so repeated requests log one line until Clear.
    if (!g_asked.exchange(true)) Log::Info("Quit requested");
}

bool QuitRequest::Asked() { return g_asked.load(); }

void QuitRequest::Clear() { g_asked = false; }

void QuitRequest::SetEscapeHandled(bool handled) { g_escapeHandled = handled; }

bool QuitRequest::EscapeHandled() { return g_escapeHandled.load(); }

}  // namespace fw
