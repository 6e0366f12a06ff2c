#pragma once

#include <string>

namespace host {

// The outcome of one HTTP request. statusCode is -1 when no HTTP answer came (no connection,
// time-out, refused address).
struct HttpResponse {
    bool succeeded = false;
    long statusCode = -1;
    std::string body;
    // Why it failed, for the log.
    std::string error;
};

}  // namespace host
