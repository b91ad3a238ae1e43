// Hands an outside link (a store page, a social page) to the system. Only http, https and
// store links pass; anything else is refused and logged. On the desktop the link goes to
// "xdg-open" as a plain argument (no shell) in a detached process; in the browser it opens
// in a new tab without a handle back to the game (noopener), http and https only. Headless
// runs only log the line.
#pragma once
#include <string>

namespace fw {

// Opens url with the system's handler, or in headless mode only logs "Open link: <url>".
// False when the link is refused or the handler could not be started.
bool OpenExternalLink(const std::string& url, bool headless);

// The platform's half, for a link that already passed the checks: false (logged) when the
// handler could not take it. LinkOpenerDesktop.cpp or the browser build's own.
bool HandOverLink(const std::string& url);

}  // namespace fw
