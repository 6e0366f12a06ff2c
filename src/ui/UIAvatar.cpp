/*
 * Makes avatars that first show a default picture and then, for the URL variants, load another.
 * Pictures arriving at onSetTexture() are drawn into an off-screen target, have the mask cut out
 * of them, and only then go to the base as the texture to show.
 */
#include "ui/UIAvatar.h"

#include "engine/BlendFunc.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

using engine::BlendFunc;
using engine::Size;

UIAvatar* UIAvatar::create(const char* file, const char* mask) {
    auto* avatar = new UIAvatar();
    // Set before any picture is loaded, because onSetTexture() reads the mask when it runs.
    avatar->setMask(mask);
    if (!avatar->initWithDefault(file)) {
        delete avatar;
        return nullptr;
    }
    avatar->showDefault();
    avatar->autorelease();
    return avatar;
}

UIAvatar* UIAvatar::createWithUrl(const char* mask, const char* url) {
    UIAvatar* avatar = create(IMG_AVATAR, mask);
    if (avatar != nullptr) avatar->loadUrl(url);
    return avatar;
}

UIAvatar* UIAvatar::createCicleAvatar(const char* url) { return createWithUrl(IMG_MASK_CRICLE, url); }

UIAvatar* UIAvatar::createMainMenuAvatar(const char* url) { return createWithUrl(IMG_MASK_MAINMENU, url); }

UIAvatar* UIAvatar::createNewMainMenuAvatar(const char* url) { return createWithUrl(IMG_MASK_NEW_MAINMENU, url); }

// The cache is shared between avatars: once these entries are gone, the next one to need such a
// picture loads it again.
UIAvatar::~UIAvatar() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    cache->removeTextureForKey(IMG_MASK_CRICLE);
    cache->removeTextureForKey(IMG_MASK_MAINMENU);
    cache->removeTextureForKey(IMG_AVATAR);
}

void UIAvatar::onSetTexture(engine::Texture2D* texture) {
    // Null leaves the current picture in place.
    if (texture == nullptr) return;
    const Size& size = texture->getContentSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    engine::Sprite* mask = engine::Sprite::create(mask_);
    const Size& maskSize = mask->getContentSize();
    // An empty mask size would mean dividing by zero in the scale below, and an empty picture
    // gives no target to draw on, so the picture is passed on unmasked.
    if (width <= 0 || height <= 0 || maskSize.width <= 0 || maskSize.height <= 0) {
        engine::Log::format("UIAvatar: cannot mask a %dx%d picture with %s", width, height, mask_.c_str());
        UISpriteUrl::onSetTexture(texture);
        return;
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    target->beginWithClear(1, 1, 0, 0);

    // The target is stored bottom-up, so both drawings are mirrored and the result shows upright.
    engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
    picture->setScaleY(-1);
    picture->setPosition(w / 2, h / 2);
    target->visitNode(picture);

    // Stretches the mask over the whole picture: a 100x50 mask on a 200x200 picture is scaled by 2
    // and -4.
    mask->setScale(w / maskSize.width, -h / maskSize.height);
    mask->setPosition(w / 2, h / 2);
    // Adds nothing of the mask's own colour and multiplies what is there by one minus the mask's
    // alpha: alpha 1 erases, 0 keeps, 0.25 leaves three quarters. The picture must be drawn first.
    mask->setBlendFunc(BlendFunc{BlendFunc::Factor::Zero, BlendFunc::Factor::OneMinusSrcAlpha});
    target->visitNode(mask);
    target->end();

    UISpriteUrl::onSetTexture(target->getSprite()->getTexture());
}
