/*
 * Wraps a label in a widget and keeps their sizes in step. Text, font and area changes go to
 * label_ first and then to updateContentSize, which can pick up the new measure through
 * getNaturalSize. In the other direction, onSizeChanged hands a fixed widget size down to the
 * label. Colours, alignment and effects go straight to the label without a new size. The setters
 * rely on init having made label_.
 */
#include "engine/ui/Text.h"

#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/TextMeasure.h"
#include "engine/ui/FontChoice.h"

namespace engine::ui {

Text* Text::create() {
    auto* text = new Text();
    return engine::finishCreate(text, text->init());
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* widget = create();
    if (widget != nullptr) {
        // The font goes straight to the label, without a size update; setString then updates the
        // size once, with both font and text in place.
        FontChoice::apply(widget->label_, fontName, fontSize);
        widget->setString(text);
    }
    return widget;
}

bool Text::init() {
    if (!Widget::init()) {
        return false;
    }
    label_ = Label::create();
    // The widget keeps its own reference to the label, which the destructor gives back.
    label_->retain();
    ignoreContentAdaptWithSize(true);
    return true;
}

Text::~Text() {
    // Null when Widget::init failed and the label was never made.
    if (label_ != nullptr) {
        label_->release();
    }
}

Size Text::getNaturalSize() const { return label_ != nullptr ? label_->getContentSize() : Size::ZERO; }

void Text::onSizeChanged() {
    // label_ is still null while Widget::init runs, so a size change at that stage has nothing to
    // lay out.
    if (label_ == nullptr) {
        return;
    }
    const Size& size = getContentSize();
    // A text of a fixed size lays its text out in that area.
    if (!isIgnoreContentAdaptWithSize() && label_->getDimensions() != size) {
        label_->setDimensions(size.width, size.height);
    }
    label_->setPosition(size.width / 2.0f, size.height / 2.0f);
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    updateContentSize();
}

const std::string& Text::getString() const { return label_->getString(); }

size_t Text::getStringLength() const { return label_->getStringLength(); }

void Text::setFontName(const std::string& name) {
    FontChoice::apply(label_, name, label_->getFontSize());
    updateContentSize();
}

std::string Text::getFontName() const { return label_->getFontName(); }

void Text::setFontSize(float size) {
    // The current name goes through FontChoice again because font and size are applied together;
    // setFontName does the same with the current size.
    FontChoice::apply(label_, label_->getFontName(), size);
    updateContentSize();
}

float Text::getFontSize() const { return label_->getFontSize(); }

void Text::setTextColor(const Color4B& color) { label_->setTextColor(color); }

const Color4B& Text::getTextColor() const { return label_->getTextColor(); }

void Text::setTextAreaSize(const Size& size) {
    label_->setDimensions(size.width, size.height);
    // When adapting, the widget takes whatever size the label arrives at within the area.
    // Otherwise the area itself becomes the widget's size.
    if (isIgnoreContentAdaptWithSize()) {
        updateContentSize();
    } else {
        setContentSize(size);
    }
}

const Size& Text::getTextAreaSize() const { return label_->getDimensions(); }

void Text::setTextHorizontalAlignment(TextHAlignment alignment) { label_->setHorizontalAlignment(alignment); }

TextHAlignment Text::getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }

void Text::setTextVerticalAlignment(TextVAlignment alignment) { label_->setVerticalAlignment(alignment); }

TextVAlignment Text::getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }

void Text::enableOutline(const Color4B& color, int size) { label_->enableOutline(color, size); }

void Text::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    label_->enableShadow(color, offset, blurRadius);
}

void Text::enableGlow(const Color4B& color) { label_->enableGlow(color); }

void Text::disableEffect() { label_->disableEffect(); }

float Text::getRendererScale() const { return label_->getScaleX(); }

void Text::onPressStateChangedToNormal() { label_->setScale(1.0f); }

// Scales the label and not the widget, whose content size stays as it was. The scale is set
// outright, to 1.1 or 1, so repeated presses do not add up.
void Text::onPressStateChangedToPressed() { label_->setScale(touchScaleChange_ ? 1.0f + PRESSED_SCALE_OFFSET : 1.0f); }

void Text::setSecret(bool secret) { label_->setSecret(secret); }

bool Text::isSecret() const { return label_->isSecret(); }

std::string Text::describe() const {
    // Only this output is masked; getString() still returns the real text.
    const std::string shown = isSecret() ? std::string(TextMeasure::codePointCount(getString()), '*') : getString();
    return "text=\"" + shown + "\"" + describeState();
}

}  // namespace engine::ui
