#pragma once

#include <string>

namespace social {

// The logged-in Facebook user as the plugin reports it.
struct FacebookUser {
    std::string userId;
    std::string name;
    std::string firstName;
    std::string lastName;
    std::string pictureUrl;
};

}  // namespace social
