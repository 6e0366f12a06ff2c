#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A container widget of a given size: an optional background (one colour, a gradient or a
// picture), optional clipping of its children to its rectangle, and touch handling like any widget
// (off by default). Positioned by its bottom-left corner.
class Layout : public Widget {
public:
    enum class BackGroundColorType { None, Solid, Gradient };

    static Layout* create();
    bool init() override;

    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const Color3B& color) { color_ = color; }
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    const Color3B& getBackGroundColor() const { return color_; }
    const Color3B& getBackGroundStartColor() const { return color_; }
    const Color3B& getBackGroundEndColor() const { return endColor_; }
    void setBackGroundColorOpacity(uint8_t opacity) { colorOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return colorOpacity_; }

    // The picture drawn under the children, stretched over the layout (nine-slice when enabled).
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::Local);
    const std::string& getBackGroundImageName() const { return imageName_; }
    TextureResType getBackGroundImageResType() const { return imageType_; }
    void removeBackGroundImage() { imageName_.clear(); }
    void setBackGroundImageScale9Enabled(bool enabled) { imageScale9_ = enabled; }
    bool isBackGroundImageScale9Enabled() const { return imageScale9_; }
    void setBackGroundImageCapInsets(const Rect& insets) { imageCapInsets_ = insets; }
    const Rect& getBackGroundImageCapInsets() const { return imageCapInsets_; }

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const override { return clipping_; }

    std::string getTypeName() const override { return "Layout"; }
    std::string describe() const override;

protected:
    Layout() = default;
    std::string describeBackground() const;

private:
    BackGroundColorType colorType_ = BackGroundColorType::None;
    Color3B color_ = Color3B::WHITE;
    Color3B endColor_ = Color3B::WHITE;
    uint8_t colorOpacity_ = 255;
    std::string imageName_;
    TextureResType imageType_ = TextureResType::Local;
    bool imageScale9_ = false;
    Rect imageCapInsets_;
    bool clipping_ = false;
};

}  // namespace engine::ui
