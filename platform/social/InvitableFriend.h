#pragma once

#include <string>

namespace social {

// A Facebook friend who can be invited to the game.
struct InvitableFriend {
    std::string name;
    std::string userId;
    std::string pictureUrl;
    bool isAppInstalled = false;
    bool isInstalled = false;
    bool isPictureSilhouette = false;
};

}  // namespace social
