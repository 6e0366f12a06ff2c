#pragma once

#include <string>

namespace host {

// Opens a web address in the desktop's browser with xdg-open, started with an argument vector
// (never through a shell) and detached so the caller never waits for the browser.
class BrowserLauncher {
public:
    // The caller has checked the address (WebAddress); false when xdg-open cannot be started.
    static bool open(const std::string& address);
};

}  // namespace host
