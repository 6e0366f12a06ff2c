#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

// A push button with a normal, a pressed and a disabled picture and an optional title. Touch is on
// from the start. While pressed it shows the pressed picture (the normal one when it has none) and,
// with the press action on, grows by the zoom scale; while not bright it shows the disabled picture
// (or the normal one). It takes its normal picture's size unless nine-slice is on or it was told not
// to adapt, in which case the pictures are drawn at the size it is given.
class Button : public Widget {
public:
    enum class Look { Normal, Pressed, Disabled };
    static constexpr float DEFAULT_ZOOM_SCALE = 0.1f;

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::Local);
    bool init() override;
    ~Button() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::Local);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
    const Picture& getNormalPicture() const { return normal_; }
    const Picture& getPressedPicture() const { return pressed_; }
    const Picture& getDisabledPicture() const { return disabled_; }

    // Turning nine-slice on stops the button adapting to its picture.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);

    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float scale);
    float getZoomScale() const { return zoomScale_; }

    // A font name ending in ".ttf" is a TrueType file; any other is a system font.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& name);
    std::string getTitleFontName() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    Label* getTitleRenderer() const { return title_; }

    // What a player sees now.
    Look getLook() const { return look_; }
    const std::string& getShownPictureName() const;
    // The scale of the pictures and title: 1, or 1 + zoom scale while pressed with the press action on.
    float getRendererScale() const { return rendererScale_; }

    std::string getTypeName() const override { return "Button"; }
    std::string describe() const override;

protected:
    Button() = default;
    Size getNaturalSize() const override;
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    void showLook(Look look);
    const Picture& shownPicture() const;

    Picture normal_;
    Picture pressed_;
    Picture disabled_;
    Label* title_ = nullptr;
    bool scale9_ = false;
    bool pressedAction_ = false;
    float zoomScale_ = DEFAULT_ZOOM_SCALE;
    Look look_ = Look::Normal;
    float rendererScale_ = 1.0f;
};

}  // namespace engine::ui
