/*
 * Holds one sprite for a widget and remembers its nine-slice flag, cap insets and size apart from
 * it. The setters work with or without a sprite, and load() hands the remembered values to the new
 * one, so they survive a change of picture.
 */
#include "engine/ui/Picture.h"

#include "engine/Scale9Sprite.h"

namespace engine::ui {

Picture::~Picture() { clear(); }

void Picture::clear() {
    if (sprite_ != nullptr) {
        sprite_->release();
        sprite_ = nullptr;
    }
    name_.clear();
}

void Picture::load(const std::string& name, Widget::TextureResType type) {
    clear();
    if (name.empty()) {
        return;
    }
    name_ = name;
    type_ = type;
    sprite_ = type == Widget::TextureResType::Plist ? Scale9Sprite::createWithSpriteFrameName(name, capInsets_)
                                                    : Scale9Sprite::create(capInsets_, name);
    if (sprite_ == nullptr) {
        name_.clear();
        return;
    }
    // This reference is the one clear() gives back, so each sprite is retained once and released
    // once.
    sprite_->retain();
    sprite_->setScale9Enabled(scale9_);
    // Until setSize() has been called the sprite keeps the size it was created with.
    if (sized_) {
        sprite_->setPreferredSize(size_);
    }
}

Size Picture::getNaturalSize() const { return sprite_ != nullptr ? sprite_->getOriginalSize() : Size::ZERO; }

void Picture::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    if (sprite_ != nullptr) {
        sprite_->setScale9Enabled(enabled);
    }
}

void Picture::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    if (sprite_ != nullptr) {
        sprite_->setCapInsets(insets);
    }
}

void Picture::setSize(const Size& size) {
    size_ = size;
    sized_ = true;
    if (sprite_ != nullptr) {
        sprite_->setPreferredSize(size);
    }
}

Size Picture::getSize() const { return sprite_ != nullptr ? sprite_->getContentSize() : Size::ZERO; }

}  // namespace engine::ui
