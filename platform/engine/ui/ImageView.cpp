/*
 * Shows one picture in a widget, passing name, type and nine-slice setting to the picture and
 * keeping the widget's size in step with it.
 */
#include "engine/ui/ImageView.h"

#include "engine/Create.h"

namespace engine::ui {

ImageView* ImageView::create() { return create(""); }

ImageView* ImageView::create(const std::string& name, TextureResType type) {
    auto* image = new ImageView();
    if (!engine::finishCreate(image, image->init())) return nullptr;
    image->loadTexture(name, type);
    return image;
}

bool ImageView::init() {
    if (!Widget::init()) {
        return false;
    }
    // Precedes the first loadTexture, so a new image starts out adapting to its picture.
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
        // Turning nine-slice off again does not restore adapting; the caller has to ask for it.
        ignoreContentAdaptWithSize(false);
    }
    onSizeChanged();
}

std::string ImageView::describe() const { return "picture=\"" + getTextureName() + "\"" + describeState(); }

}  // namespace engine::ui
