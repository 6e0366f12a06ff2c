/*
 * Declares a sprite that masks its pictures by overriding onSetTexture(), the step between the
 * base's loading and its display. The named factories differ only in the mask they choose.
 */
#pragma once

#include <string>

#include "ui/UISpriteUrl.h"

// A player's picture drawn through a mask (opaque where the picture is erased), always at the size
// of the default avatar.
class UIAvatar : public UISpriteUrl {
public:
    static constexpr const char* IMG_AVATAR = "Image/Avatar.png";
    static constexpr const char* IMG_MASK_CRICLE = "Image/maskAvatar.png";
    static constexpr const char* IMG_MASK_MAINMENU = "Image/maskAvatarMenu.png";
    static constexpr const char* IMG_MASK_NEW_MAINMENU = "Image/khung_avatar_mainscreen.png";

    static UIAvatar* create(const char* file, const char* mask);
    static UIAvatar* createCicleAvatar(const char* url);
    static UIAvatar* createMainMenuAvatar(const char* url);
    static UIAvatar* createNewMainMenuAvatar(const char* url);
    ~UIAvatar() override;

    void onSetTexture(engine::Texture2D* texture) override;
    // Takes effect with the next picture set; the one on show is not redrawn. Null is stored as an
    // empty string.
    void setMask(const char* mask) { mask_ = mask != nullptr ? mask : ""; }
    std::string getMask() const { return mask_; }

    std::string getTypeName() const override { return "UIAvatar"; }

private:
    // Private, so avatars come from the factories, which set the mask first.
    UIAvatar() = default;
    static UIAvatar* createWithUrl(const char* mask, const char* url);

    std::string mask_;
};
