#pragma once

#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A picture widget. It takes the picture's size unless nine-slice is on or it was told not to
// adapt, in which case the picture is drawn at the size it is given.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::Local);
    bool init() override;

    void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
    const Picture& getPicture() const { return picture_; }
    const std::string& getTextureName() const { return picture_.getName(); }
    // Turning nine-slice on stops the image adapting to its picture.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return picture_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets) { picture_.setCapInsets(insets); }
    const Rect& getCapInsets() const { return picture_.getCapInsets(); }

    std::string getTypeName() const override { return "ImageView"; }
    std::string describe() const override;

protected:
    ImageView() = default;
    Size getNaturalSize() const override { return picture_.getNaturalSize(); }
    void onSizeChanged() override { picture_.setSize(getContentSize()); }

private:
    Picture picture_;
};

}  // namespace engine::ui
