#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scale9Sprite;
}

namespace engine::ui {

// One picture of a widget (a button's normal look, a slider's ball...): a nine-slice sprite made
// from a file or a sprite frame, held by the widget rather than added as a child. Without nine-slice
// it is stretched whole over the size it is given. A missing picture measures 0 x 0 and keeps its
// name (the sprite caches log the miss).
class Picture {
public:
    Picture() = default;
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // An empty name removes the picture.
    void load(const std::string& name, Widget::TextureResType type);
    void clear();
    bool isLoaded() const { return sprite_ != nullptr; }
    const std::string& getName() const { return name_; }
    Widget::TextureResType getResType() const { return type_; }
    // The picture's own size; zero when there is none.
    Size getNaturalSize() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    // Zero means the default middle third.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }
    // The size the picture is drawn at.
    void setSize(const Size& size);
    Size getSize() const;

    Scale9Sprite* getRenderer() const { return sprite_; }

private:
    Scale9Sprite* sprite_ = nullptr;
    std::string name_;
    Widget::TextureResType type_ = Widget::TextureResType::Local;
    bool scale9_ = false;
    Rect capInsets_;
    Size size_;
    bool sized_ = false;
};

}  // namespace engine::ui
