// Hands an outside link (a store page, a social page) or one of the game's own files to the
// system. Only http, https and store links, or a plain path to an existing file, pass;
// anything else is refused and logged. On the desktop it goes to "xdg-open" as a plain
// argument (no shell) in a detached process; in the browser a link opens in a new tab
// without a handle back to the game (noopener), http and https only, and files are not
// shown. Headless runs only log the line.
#pragma once
#include <string>

namespace fw {

// Opens url with the system's handler, or in headless mode only logs "Open link: <url>".
// False when the link is refused or the handler could not be started.
bool OpenExternalLink(const std::string& url, bool headless);

// Shows a file of the game's own (a saved picture) with the desktop's viewer, the same way:
// only an absolute path to an existing regular file, without control characters, passes, as
// one plain argument to "xdg-open"; headless runs only log "Open file: <path>".
bool OpenLocalFile(const std::string& path, bool headless);

// The platform's half, for a link or file that already passed the checks: false (logged)
// when the handler could not take it. LinkOpenerDesktop.cpp or the browser build's own.
bool HandOverLink(const std::string& target);

}  // namespace fw
