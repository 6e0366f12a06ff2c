#pragma once

#include <string>

// Hears which free avatar the player picked.
class NewConfirmSelectAvatarDelegate {
public:
    virtual ~NewConfirmSelectAvatarDelegate() = default;
    virtual void afterChangeSelectAvatar(std::string link) = 0;
};
