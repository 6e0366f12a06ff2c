#pragma once

#include <map>
#include <string>

namespace firebase {

// A push message as Cloud Messaging hands it over.
struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

}  // namespace firebase
