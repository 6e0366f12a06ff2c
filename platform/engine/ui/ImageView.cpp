#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create() {
    return create("");
}

ImageView* ImageView::create(const std::string& name, TextureResType type) {
    auto* image = new ImageView();
    if (!image->init()) {
        delete image;
        return nullptr;
    }
    image->loadTexture(name, type);
    image->autorelease();
    return image;
}

bool ImageView::init() {
    if (!Widget::init()) {
        return false;
    }
    ignoreContentAdaptWithSize(true);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    picture_.load(name, type);
    updateContentSize();
}

void ImageView::setScale9Enabled(bool enabled) {
    picture_.setScale9Enabled(enabled);
    if (enabled) {
        ignoreContentAdaptWithSize(false);
    }
    onSizeChanged();
}

std::string ImageView::describe() const {
    return "picture=\"" + getTextureName() + "\"" + describeState();
}

}  // namespace engine::ui
