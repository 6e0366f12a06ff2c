/*
 * Stores a container's background and clipping settings and turns them into text for describe().
 * The setters just record values, and describeBackground() reads them back.
 */
#include "engine/ui/Layout.h"

#include "engine/Create.h"

namespace engine::ui {

Layout* Layout::create() {
    auto* layout = new Layout();
    return engine::finishCreate(layout, layout->init());
}

bool Layout::init() {
    if (!Widget::init()) {
        return false;
    }
    // Puts the anchor at the bottom-left corner, so a layout's position is that of its corner.
    setAnchorPoint(Vec2::ZERO);
    return true;
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    color_ = start;
    endColor_ = end;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
    imageName_ = name;
    imageType_ = type;
}

// Each part starts with a space, so parts join in any combination. The end colour appears only for
// a gradient.
std::string Layout::describeBackground() const {
    std::string text;
    if (colorType_ == BackGroundColorType::Solid) {
        text += " colour=" + color_.toString() + "/" + std::to_string(colorOpacity_);
    } else if (colorType_ == BackGroundColorType::Gradient) {
        text += " gradient=" + color_.toString() + "-" + endColor_.toString();
    }
    if (!imageName_.empty()) {
        text += " image=\"" + imageName_ + "\"";
    }
    if (clipping_) {
        text += " clipping";
    }
    return text;
}

std::string Layout::describe() const {
    const std::string text = describeBackground() + describeState();
    // Drops the leading space; the empty check is needed because substr(1) throws on an empty
    // string.
    return text.empty() ? text : text.substr(1);
}

}  // namespace engine::ui
