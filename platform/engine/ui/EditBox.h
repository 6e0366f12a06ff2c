#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scale9Sprite;
}

namespace engine::ui {

class EditBoxDelegate;

// A one-line text input over a nine-slice background. There is no keyboard: a tap on the box (a
// touch released over it) opens editing, and a test types through typeText() and closes the
// keyboard with pressReturn() or endEditing(). One box edits at a time: opening another closes the
// first.
//
// The maximum length counts code points: typing stops at the limit, so the character past it is
// refused (text set in code is cut at the limit too). A negative maximum means no limit. The input
// mode, flags and return type are recorded for the keyboard; only the password flag changes what
// is shown (one '*' per code point). A read-only or disabled box does not open.
class EditBox : public Widget {
public:
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag {
        Password,
        Sensitive,
        InitialCapsWord,
        InitialCapsSentence,
        InitialCapsAllCharacters,
        LowercaseAllCharacters
    };
    enum class KeyboardReturnType { Default, Done, Send, Search, Go, Next };

    static EditBox* create(const Size& size, Scale9Sprite* normal, Scale9Sprite* pressed = nullptr,
                           Scale9Sprite* disabled = nullptr);
    static EditBox* create(const Size& size, const std::string& normalImage,
                           TextureResType type = TextureResType::Local);
    bool initWithSizeAndBackground(const Size& size, Scale9Sprite* normal);
    ~EditBox() override;

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // What the box shows: the text (masked for passwords), or the placeholder when it is empty.
    std::string getDisplayedText() const;
    bool isShowingPlaceholder() const { return text_.empty(); }

    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color) { fontColor_ = Color4B(color, 255); }
    void setFontColor(const Color4B& color) { fontColor_ = color; }
    const Color4B& getFontColor() const { return fontColor_; }
    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontName(const std::string& name) { placeholderFontName_ = name; }
    const std::string& getPlaceholderFontName() const { return placeholderFontName_; }
    void setPlaceholderFontSize(float size) { placeholderFontSize_ = size; }
    float getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(const Color3B& color) { placeholderColor_ = Color4B(color, 255); }
    void setPlaceholderFontColor(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getPlaceholderFontColor() const { return placeholderColor_; }

    void setMaxLength(int maxLength);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }
    // A secret box (a card code, an account) shows its text, but a scene dump prints it as one
    // asterisk per character, as it does a password box's.
    void setSecret(bool secret) { secret_ = secret; }
    bool isSecret() const { return secret_; }

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    Scale9Sprite* getBackground() const { return background_; }

    // The keyboard, as a player uses it. Opening a read-only or disabled box does nothing.
    void openKeyboard();
    bool isEditing() const { return editing_; }
    // Types the code points of `text` one by one while the box is open and below its limit;
    // reports the new text once when anything was typed. Returns how many code points were taken.
    size_t typeText(const std::string& text);
    // Removes the last code point.
    void deleteBackward();
    // Closes the keyboard: editing ends, then the return is reported.
    void pressReturn();
    // The box open for editing, or null.
    static EditBox* getEditingBox();

    std::string getTypeName() const override { return "EditBox"; }
    std::string describe() const override;

protected:
    EditBox() = default;
    void onSizeChanged() override;
    void dispatchTouchEvent(TouchEventType type) override;

private:
    Scale9Sprite* background_ = nullptr;
    std::string text_;
    std::string fontName_ = "Arial";
    float fontSize_ = 20.0f;
    Color4B fontColor_ = Color4B::WHITE;
    std::string placeholder_;
    std::string placeholderFontName_ = "Arial";
    float placeholderFontSize_ = 20.0f;
    Color4B placeholderColor_ = Color4B::GRAY;
    int maxLength_ = -1;
    InputMode inputMode_ = InputMode::SingleLine;
    InputFlag inputFlag_ = InputFlag::InitialCapsAllCharacters;
    KeyboardReturnType returnType_ = KeyboardReturnType::Default;
    bool readOnly_ = false;
    bool secret_ = false;
    bool editing_ = false;
    EditBoxDelegate* delegate_ = nullptr;
};

}  // namespace engine::ui
