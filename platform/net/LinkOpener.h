// Hands an outside link (a store page, a social page) to the system. Only http, https and
// store links pass; anything else is refused and logged. The link goes to "xdg-open" as a
// plain argument (no shell) in a detached process; headless runs only log the line.
#pragma once
#include <string>

namespace fw {

// Opens url with the system's handler, or in headless mode only logs "Open link: <url>".
// False when the link is refused or the handler could not be started.
bool OpenExternalLink(const std::string& url, bool headless);

}  // namespace fw
