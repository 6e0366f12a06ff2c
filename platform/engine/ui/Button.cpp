/*
 * Combines three pictures and a title label into one widget that shows a single picture at a time.
 * Press state changes, loads and zoom settings all end in showLook(), which picks the visible
 * picture and scales pictures and title together. Size flows the other way: the natural size comes
 * from the normal picture or the title, and onSizeChanged() spreads the resulting content size
 * over the pictures and centres the title. The title is created in init(), so the title accessors
 * may be used only after it has succeeded.
 */
#include "engine/ui/Button.h"

#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/FontChoice.h"

namespace engine::ui {

Button* Button::create() { return create(""); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    auto* button = new Button();
    if (!engine::finishCreate(button, button->init())) return nullptr;
    button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init() {
    if (!Widget::init()) {
        return false;
    }
    title_ = Label::create();
    // Paired with the release in the destructor, so title_ stays valid as long as the button does.
    title_->retain();
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

Button::~Button() {
    if (title_ != nullptr) {
        title_->release();
    }
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    normal_.load(name, type);
    // Applied again after each load, so a picture loaded after setScale9Enabled(true) is
    // nine-sliced as well.
    normal_.setScale9Enabled(scale9_);
    // The normal picture decides the natural size, so the content size is worked out anew here.
    // The other two loaders only fit their picture to the present size.
    updateContentSize();
    showLook(look_);
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    pressed_.load(name, type);
    pressed_.setScale9Enabled(scale9_);
    onSizeChanged();
    // Needed because a load can change the choice: a button already held down moves from the
    // normal picture to the pressed one as soon as that is loaded.
    showLook(look_);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    disabled_.load(name, type);
    disabled_.setScale9Enabled(scale9_);
    onSizeChanged();
    showLook(look_);
}

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    for (Picture* picture : {&normal_, &pressed_, &disabled_}) {
        picture->setScale9Enabled(enabled);
    }
    // Works in one direction only: turning nine-slice off does not make the button adapt to its
    // picture again.
    if (enabled) {
        ignoreContentAdaptWithSize(false);
    }
    onSizeChanged();
}

void Button::setCapInsets(const Rect& insets) {
    for (Picture* picture : {&normal_, &pressed_, &disabled_}) {
        picture->setCapInsets(insets);
    }
}

void Button::setPressedActionEnabled(bool enabled) {
    pressedAction_ = enabled;
    // Repeats the current look so that the change takes effect at once on a button being held
    // down.
    showLook(look_);
}

void Button::setZoomScale(float scale) {
    zoomScale_ = scale;
    showLook(look_);
}

// With no normal picture the button is as large as its title, which is why the setters for title
// text and font also update the content size.
Size Button::getNaturalSize() const {
    if (normal_.isLoaded()) {
        return normal_.getNaturalSize();
    }
    return title_ != nullptr ? title_->getContentSize() : Size::ZERO;
}

void Button::onSizeChanged() {
    const Size& size = getContentSize();
    for (Picture* picture : {&normal_, &pressed_, &disabled_}) {
        picture->setSize(size);
    }
    if (title_ != nullptr) {
        title_->setPosition(size.width / 2.0f, size.height / 2.0f);
    }
}

void Button::setTitleText(const std::string& text) {
    title_->setString(text);
    updateContentSize();
}

std::string Button::getTitleText() const { return title_->getString(); }

void Button::setTitleFontName(const std::string& name) {
    FontChoice::apply(title_, name, title_->getFontSize());
    updateContentSize();
}

std::string Button::getTitleFontName() const { return title_->getFontName(); }

void Button::setTitleFontSize(float size) {
    FontChoice::apply(title_, title_->getFontName(), size);
    updateContentSize();
}

float Button::getTitleFontSize() const { return title_->getFontSize(); }

// A Color3B carries no alpha, so the title's present alpha is kept.
void Button::setTitleColor(const Color3B& color) { title_->setTextColor(Color4B(color, title_->getTextColor().a)); }

Color3B Button::getTitleColor() const { return Color3B(title_->getTextColor()); }

void Button::onPressStateChangedToNormal() { showLook(Look::Normal); }

void Button::onPressStateChangedToPressed() { showLook(Look::Pressed); }

void Button::onPressStateChangedToDisabled() { showLook(Look::Disabled); }

void Button::showLook(Look look) {
    // Must be set before the loop, because shownPicture() reads it.
    look_ = look;
    // With a zoom scale of 0.1 a press gives 1.1. The scale goes to the pictures and the title,
    // not to the button node itself.
    rendererScale_ = look == Look::Pressed && pressedAction_ ? 1.0f + zoomScale_ : 1.0f;
    for (Picture* picture : {&normal_, &pressed_, &disabled_}) {
        if (picture->getRenderer() != nullptr) {
            picture->getRenderer()->setVisible(picture == &shownPicture());
            picture->getRenderer()->setScale(rendererScale_);
        }
    }
    if (title_ != nullptr) {
        title_->setScale(rendererScale_);
    }
}

// Falls back to the normal picture even when that one is not loaded, so there is always a
// reference to return.
const Picture& Button::shownPicture() const {
    if (look_ == Look::Pressed && pressed_.isLoaded()) {
        return pressed_;
    }
    if (look_ == Look::Disabled && disabled_.isLoaded()) {
        return disabled_;
    }
    return normal_;
}

const std::string& Button::getShownPictureName() const { return shownPicture().getName(); }

std::string Button::describe() const {
    std::string text = "picture=\"" + getShownPictureName() + "\"";
    if (!getTitleText().empty()) {
        text += " title=\"" + getTitleText() + "\"";
    }
    return text + describeState();
}

}  // namespace engine::ui
