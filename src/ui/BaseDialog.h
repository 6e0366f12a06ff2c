#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
}  // namespace engine::ui

class NewDialogDelegate;

// The newer dialog frame: a full-screen layout that darkens what lies beneath and shows a framed
// panel with a title, a body and a footer of Yes, No and Ok buttons. It slides the panel in, fades
// it out and empties itself, and reports Yes and Ok to its delegate with its own node tag. Once it
// is dismissed its buttons do nothing, so one press makes one request.
//
// init calls the builders through their virtual slots, in the order createBackground,
// createHeader_UI, createFooter_UI, createBody_UI. A subclass stores what its body needs, calls
// init, then setup_OK_Button or setup_YesNo_Button; its createBody_UI builds the body, adds it to
// the frame, stores it in `body` and ends with BaseDialog::createBody_UI.
class BaseDialog : public engine::ui::Layout {
public:
    BaseDialog() = default;
    using engine::ui::Layout::init;
    bool init(std::string title);

    virtual void showDialog();
    // Touch off, the backdrop clears at once, the frame fades out and the dialog is emptied.
    virtual void dismissDialog();
    virtual void createBackground();
    virtual void createHeader_UI();
    virtual void createFooter_UI();
    // Lays the frame out around the body; needs `body`.
    virtual void createBody_UI();

    void setNewDialogDelegate(NewDialogDelegate* delegate) { delegate_ = delegate; }
    NewDialogDelegate* getNewDialogDelegate() const { return delegate_; }
    void setTitle(std::string title);
    // Yes left of the centre, No right of it; Ok hidden.
    void setup_YesNo_Button(std::string yesText, std::string noText);
    // Ok at the centre; Yes and No hidden.
    void setup_OK_Button(std::string okText);
    void removeAll();
    void touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    static constexpr uint8_t kBackdropOpacity = 155;

protected:
    engine::ui::Text* title = nullptr;
    engine::ui::ImageView* frame = nullptr;
    engine::ui::Layout* body = nullptr;
    engine::ui::Button* buttonYes = nullptr;
    engine::ui::Button* buttonNo = nullptr;
    engine::ui::Button* buttonOk = nullptr;
    std::string titleText;

    // The frame picture's own size.
    engine::Size frameNaturalSize() const;
    // For the message dialogs: a centred message in the normal font (size 22) that wraps at four
    // fifths of the frame picture's width, and the body of `bodyWidth` that holds it above the
    // footer, laid out by createBody_UI.
    engine::ui::Text* createMessage(const std::string& content) const;
    void createMessageBody(engine::ui::Text* message, float bodyWidth);

private:
    engine::ui::Button* createFooterButton(const std::string& normal, const std::string& pressed, float x, int tag,
                                           const std::string& titleKey);
    void placeTitle();

    NewDialogDelegate* delegate_ = nullptr;
    // From the first press of a button, or dismissDialog, on.
    bool closing_ = false;
};
