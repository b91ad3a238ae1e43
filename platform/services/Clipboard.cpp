/*
 * Each text is remembered under a mutex before the desktop clipboard is tried, so LastText returns
 * it even when SDL refuses it. Headless runs stop after logging, without calling SDL.
 */
#include "platform/services/Clipboard.h"

#include <SDL.h>

#include <mutex>

#include "platform/core/Log.h"
#include "platform/services/ServiceHost.h"

namespace fw {

namespace {
std::mutex g_mutex;
std::string g_last;
}  // namespace

bool Clipboard::SetText(const std::string& text) {
    {
        std::lock_guard lock(g_mutex);
        g_last = text;
    }
    // The lock is already released here, so LastText callers don't wait for SDL.
    if (ServiceHost::Headless()) {
        Log::Info("Clipboard: " + text);
        return true;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Clipboard refused the text: ") + SDL_GetError());
        return false;
    }
    Log::Info("Clipboard: " + text);
    return true;
}

std::string Clipboard::LastText() {
    std::lock_guard lock(g_mutex);
    return g_last;
}

void Clipboard::Reset() {
    std::lock_guard lock(g_mutex);
    g_last.clear();
}

}  // namespace fw
