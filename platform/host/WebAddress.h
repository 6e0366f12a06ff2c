#pragma once

#include <string>

namespace host {

// Addresses that come from the server or other players are opened or fetched only when they are
// http or https addresses with a host.
class WebAddress {
public:
    // True for a well-formed http or https address; `normalized` (may be null) gets the address
    // as the URL parser rebuilt it, which is what should be opened.
    static bool isHttpOrHttps(const std::string& address, std::string* normalized = nullptr);
};

}  // namespace host
