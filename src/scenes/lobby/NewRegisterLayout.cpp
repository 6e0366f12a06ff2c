/*
 * Builds the sign-up form's title, three input boxes and two buttons from the top of the screen
 * down, then turns touches into calls on a delegate. Both buttons share one handler, which tells
 * them apart by tag: one closes the form, the other runs the checks and reports a missing field, a
 * mismatch or the accepted pair. Only an accepted pair or the close button dismisses the form.
 * Dismissing destroys the children and clears the box pointers, so a form serves for one
 * registration.
 */
#include "scenes/lobby/NewRegisterLayout.h"

#include "Utils/LanguageHelper.h"
#include "engine/Director.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/lobby/NewDialogRegisterDelegate.h"
#include "scenes/lobby/New_resgister_res.h"
#include "ui/DialogFrameSupport.h"

namespace {
// Out of 255, so about 88 percent: the screen behind stays faintly visible.
constexpr uint8_t kShownOpacity = 225;
constexpr float kFieldFontSize = 30.0f;
constexpr float kTitleFontSize = 24.0f;
// Each box and the button sit this many box heights below the one before.
constexpr float kRowStep = 5.0f / 4.0f;
}  // namespace

using engine::ui::EditBox;
using engine::ui::Widget;

// The frames have to be cached before init(), because createUI() makes its sprites from them.
NewRegisterLayout::NewRegisterLayout() { TexturePacker::New_resgister_res::addSpriteFramesToCache(); }

NewRegisterLayout::~NewRegisterLayout() { TexturePacker::New_resgister_res::removeSpriteFramesFromCache(); }

bool NewRegisterLayout::init() {
    if (!engine::ui::Layout::init()) return false;
    setBackGroundColorType(BackGroundColorType::Solid);
    setBackGroundColor(engine::Color3B::BLACK);
    setBackGroundColorOpacity(kShownOpacity);
    // The size must be set before createUI(), which places everything relative to it.
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    createUI();
    return true;
}

void NewRegisterLayout::createUI() {
    const engine::Size size = getContentSize();
    engine::Sprite* title = TexturePacker::New_resgister_res::createRegister_titleSprite();
    const engine::Size titleSize = title->getContentSize();
    // The title's centre is three quarters of its height below the top edge: a title 80 high is
    // centred 60 down, leaving a gap of 20 above it.
    title->setPosition(size.width / 2.0f, size.height - titleSize.height * 3.0f / 4.0f);
    addChild(title, 1);

    userNameBox_ = createInputBox("User name", EditBox::InputFlag::Sensitive);
    const float rowHeight = userNameBox_->getContentSize().height;
    // Half a title plus half a box below the title's centre, so the box's top edge meets the
    // title's bottom edge. The later rows step by 5/4 of a box: boxes 60 high sit 75 apart, with
    // 15 between them.
    userNameBox_->setPosition(title->getPositionX(),
                              title->getPositionY() - titleSize.height / 2.0f - rowHeight / 2.0f);
    passwordBox_ = createInputBox("Password", EditBox::InputFlag::Password);
    passwordBox_->setPosition(userNameBox_->getPositionX(), userNameBox_->getPositionY() - rowHeight * kRowStep);
    confirmationBox_ = createInputBox("Enter your password", EditBox::InputFlag::Password);
    confirmationBox_->setPosition(userNameBox_->getPositionX(), passwordBox_->getPositionY() - rowHeight * kRowStep);

    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Button* registerButton = createButton(TexturePacker::New_resgister_res::btn_register_now, Btn_Register);
    registerButton->setTitleText(language->getString("Register Now"));
    registerButton->setTitleFontName(language->getFontBold());
    registerButton->setTitleFontSize(kTitleFontSize);
    registerButton->setTitleColor(engine::Color3B::BLACK);
    language->convertButtonKhmer(registerButton);
    registerButton->setPosition(
        engine::Vec2(userNameBox_->getPositionX(), confirmationBox_->getPositionY() - rowHeight * kRowStep));

    engine::ui::Button* closeButton = createButton(TexturePacker::New_resgister_res::btn_register_close, Btn_Close);
    const engine::Size closeSize = closeButton->getContentSize();
    // The centre lies one whole button in from the corner, which leaves half a button free on each
    // side.
    closeButton->setPosition(engine::Vec2(size.width - closeSize.width, size.height - closeSize.height));
}

EditBox* NewRegisterLayout::createInputBox(const std::string& placeholder, EditBox::InputFlag flag) {
    engine::Scale9Sprite* background =
        engine::Scale9Sprite::createWithSpriteFrameName(TexturePacker::New_resgister_res::register_input);
    // The box takes the size of its background frame, so changing that artwork also moves the
    // rows, which are spaced by the box height.
    EditBox* box = EditBox::create(background->getContentSize(), background);
    box->setFontColor(engine::Color3B::WHITE);
    box->setPlaceHolder(placeholder);
    box->setPlaceholderFontColor(engine::Color3B::GRAY);
    box->setPlaceholderFontSize(kFieldFontSize);
    box->setFontSize(kFieldFontSize);
    box->setMaxLength(kMaxFieldLength);
    box->setInputMode(EditBox::InputMode::SingleLine);
    box->setInputFlag(flag);
    addChild(box, 3);
    return box;
}

engine::ui::Button* NewRegisterLayout::createButton(const std::string& frame, int tag) {
    // The normal and pressed looks use the same frame; the press is shown by the zoom set below.
    engine::ui::Button* button = engine::ui::Button::create(frame, frame, "", Widget::TextureResType::Plist);
    button->setScale9Enabled(true);
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.1f);
    button->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { touchEvent(sender, type); });
    addChild(button, 0, tag);
    return button;
}

// Only turns touches on. It does not rebuild the children or bring back the opacity that
// dismissDialog() took away.
void NewRegisterLayout::showDialog() { setTouchEnabled(true); }

void NewRegisterLayout::dismissDialog() {
    setTouchEnabled(false);
    setBackGroundColor(engine::Color3B::BLACK);
    setBackGroundColorOpacity(0);
    removeAll();
}

// The removal destroys the boxes, so their pointers are cleared with them. From here on the
// getters return null, and checkAndReport() must not run.
void NewRegisterLayout::removeAll() {
    removeAllChildrenWithCleanup(true);
    userNameBox_ = nullptr;
    passwordBox_ = nullptr;
    confirmationBox_ = nullptr;
}

void NewRegisterLayout::touchEvent(engine::Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::Ended) return;
    DialogFrameSupport::playTapSound();
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case Btn_Register:
            checkAndReport();
            break;
        case Btn_Close:
            // This removes the very button that sent the touch, so nothing may use the sender
            // afterwards.
            dismissDialog();
            break;
        default:
            break;
    }
}

// The texts are compared as typed: a field holding a space counts as filled.
void NewRegisterLayout::checkAndReport() {
    if (delegate_ == nullptr) return;
    const std::string userName = userNameBox_->getText();
    const std::string password = passwordBox_->getText();
    const std::string confirmation = confirmationBox_->getText();
    // Emptiness is tested before equality, so a password with a blank confirmation is reported as
    // missing data and not as a mismatch.
    if (userName.empty() || password.empty() || confirmation.empty()) {
        delegate_->onRegisterErrorMissingData();
    } else if (password != confirmation) {
        delegate_->onRegisterErrorSamePassword();
    } else {
        // The form closes without waiting for the registration's result. The delegate must not
        // destroy the form during this call, since dismissDialog() still runs on it.
        delegate_->onRegisterBtnAction(userName, password);
        dismissDialog();
    }
}
