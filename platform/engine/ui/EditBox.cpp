/*
 * Keeps the text, the editing state and the keyboard events of a one-line input. A released touch
 * opens editing, typing and deleting change the text while it is open, and pressReturn closes it,
 * with the delegate told at each stage. A file-wide pointer names the box being edited, so opening
 * one box can close another. Lengths are counted in code points throughout, not bytes.
 */
#include "engine/ui/EditBox.h"

#include "engine/Scale9Sprite.h"
#include "engine/TextMeasure.h"
#include "engine/ui/EditBoxDelegate.h"

namespace engine::ui {

namespace {

// Not retained; the destructor and pressReturn clear it so that it does not outlive its box.
EditBox* editingBox = nullptr;

}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* normal, Scale9Sprite*, Scale9Sprite*) {
    auto* box = new EditBox();
    if (!box->initWithSizeAndBackground(size, normal)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

EditBox* EditBox::create(const Size& size, const std::string& normalImage, TextureResType type) {
    Scale9Sprite* background = type == TextureResType::Plist ? Scale9Sprite::createWithSpriteFrameName(normalImage)
                                                             : Scale9Sprite::create(normalImage);
    return create(size, background);
}

bool EditBox::initWithSizeAndBackground(const Size& size, Scale9Sprite* normal) {
    if (!Widget::init()) {
        return false;
    }
    // Set before the size, because onSizeChanged skips a null background. A null sprite is
    // replaced by an empty one.
    background_ = normal != nullptr ? normal : Scale9Sprite::create();
    background_->retain();
    setContentSize(size);
    setTouchEnabled(true);
    return true;
}

EditBox::~EditBox() {
    if (editingBox == this) {
        editingBox = nullptr;
    }
    if (background_ != nullptr) {
        background_->release();
    }
}

void EditBox::onSizeChanged() {
    if (background_ != nullptr) {
        background_->setPreferredSize(getContentSize());
    }
}

void EditBox::setText(const std::string& text) {
    // The sign is tested before the cast, as -1 would turn into a huge size_t. A limit of 0 leaves
    // the text empty.
    text_ = maxLength_ >= 0 ? TextMeasure::truncateCodePoints(text, static_cast<size_t>(maxLength_)) : text;
}

std::string EditBox::getDisplayedText() const {
    if (text_.empty()) {
        return placeholder_;
    }
    if (inputFlag_ == InputFlag::Password) {
        return std::string(TextMeasure::codePointCount(text_), '*');
    }
    return text_;
}

void EditBox::setFont(const std::string& name, float size) {
    fontName_ = name;
    fontSize_ = size;
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    placeholderFontName_ = name;
    placeholderFontSize_ = size;
}

void EditBox::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    // Cuts text already present: "abcde" with a limit of 3 becomes "abc". The delegate is not
    // told.
    setText(text_);
}

EditBox* EditBox::getEditingBox() { return editingBox; }

void EditBox::dispatchTouchEvent(TouchEventType type) {
    // Touch handlers or delegate calls may release the box, so a reference is held until the last
    // use of it.
    retain();
    Widget::dispatchTouchEvent(type);
    if (type == TouchEventType::Ended) {
        openKeyboard();
    }
    release();
}

void EditBox::openKeyboard() {
    if (readOnly_ || !isEnabled() || editing_) {
        return;
    }
    if (editingBox != nullptr) {
        // The other box's delegate hears its end and return before this box's delegate hears the
        // beginning.
        editingBox->pressReturn();
    }
    retain();
    // Both are set before the callback, so a delegate asking isEditing() or getEditingBox() sees
    // this box open.
    editing_ = true;
    editingBox = this;
    if (delegate_ != nullptr) {
        delegate_->editBoxEditingDidBegin(this);
    }
    release();
}

size_t EditBox::typeText(const std::string& text) {
    if (!editing_) {
        return 0;
    }
    size_t taken = 0;
    for (const std::string& codePoint : TextMeasure::splitCodePoints(text)) {
        // Recounted for each code point: with a limit of 3 and "ab" present, typing "cd" takes
        // "c", stops at "d" and returns 1.
        if (maxLength_ >= 0 && TextMeasure::codePointCount(text_) >= static_cast<size_t>(maxLength_)) {
            break;
        }
        text_ += codePoint;
        ++taken;
    }
    if (taken > 0 && delegate_ != nullptr) {
        delegate_->editBoxTextChanged(this, text_);
    }
    return taken;
}

void EditBox::deleteBackward() {
    if (!editing_ || text_.empty()) {
        return;
    }
    text_ = TextMeasure::truncateCodePoints(text_, TextMeasure::codePointCount(text_) - 1);
    if (delegate_ != nullptr) {
        delegate_->editBoxTextChanged(this, text_);
    }
}

void EditBox::pressReturn() {
    if (!editing_) {
        return;
    }
    retain();
    // Cleared before the callbacks, so a delegate that calls pressReturn again returns at once
    // instead of recursing.
    editing_ = false;
    if (editingBox == this) {
        editingBox = nullptr;
    }
    if (delegate_ != nullptr) {
        delegate_->editBoxEditingDidEnd(this);
    }
    // Tested again because the first callback may have cleared the delegate with setDelegate.
    if (delegate_ != nullptr) {
        delegate_->editBoxReturn(this);
    }
    release();
}

std::string EditBox::describe() const {
    // Empty text is left unmasked, so that the placeholder is printed instead.
    const bool masked = secret_ && !text_.empty();
    const std::string shown = masked ? std::string(TextMeasure::codePointCount(text_), '*') : getDisplayedText();
    std::string text = "text=\"" + shown + "\"";
    if (editing_) {
        text += " editing";
    }
    return text + describeState();
}

}  // namespace engine::ui
