/*
 * Lays out a display-only dialog with instructions on the left, a picture loaded from a link on
 * the right and the OK button reshaped into a round close button. init stores the link and then
 * runs the base init. createBody_UI makes the body panel first, because the picture and the text
 * are both sized and placed from it, and sets up the OK button before restyling it.
 */
#include "shop/DialogQrCode.h"

#include "Utils/LanguageHelper.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "ui/New_main_scene_res.h"
#include "ui/UISpriteUrl.h"

namespace {

const char* const kDefaultPicture = "NewEvent/event_banner_full.png";
const char* const kCloseNormal = "button_circle_red.png";
const char* const kClosePressed = "button_circle_redtap.png";
const char* const kCloseCross = "button_icon_cross.png";
const char* const kInstructionFont = "fonts/Roboto-Regular.ttf";
constexpr float kInstructionFontSize = 18.0f;
const engine::Color4B kInstructionColour(255, 192, 0, 255);
constexpr int kInstructionZOrder = 100;
constexpr int kPictureZOrder = 101;

}  // namespace

// The close button's textures are looked up as sheet frames, so the sheet is loaded before init
// runs.
DialogQrCode::DialogQrCode() { TexturePacker::New_main_scene_res::addSpriteFramesToCache(); }

DialogQrCode* DialogQrCode::create(std::string title, std::string link) {
    auto* dialog = new DialogQrCode();
    if (!dialog->init(std::move(title), std::move(link))) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DialogQrCode::init(std::string title, std::string link) {
    link_ = std::move(link);  // the body needs it
    if (!BaseDialog::init(std::move(title))) return false;
    setBackGroundColorType(BackGroundColorType::None);
    return true;
}

void DialogQrCode::createBody_UI() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    body = engine::ui::Layout::create();
    // Nine tenths of the screen's width and three quarters of its height: 1280 by 720 gives a body
    // of 1152 by 540.
    body->setContentSize(engine::Size(visible.width / 10.0f * 9.0f, visible.height / 10.0f * 7.5f));
    frame->addChild(body);
    BaseDialog::createBody_UI();
    setup_OK_Button("");
    turnOkIntoCloseButton();
    engine::Log::format("link qr code : %s", link_.c_str());
    addQrPicture();
    addInstructions();
}

void DialogQrCode::turnOkIntoCloseButton() {
    buttonOk->loadTextures(kCloseNormal, kClosePressed, "", TextureResType::Plist);
    buttonOk->setScale9Enabled(true);
    // The height is read after the new textures are loaded and used for both sides, which makes
    // the button square: a height of 60 gives 60 by 60, with the cross at (30, 30).
    const float side = buttonOk->getContentSize().height;
    buttonOk->setContentSize(engine::Size(side, side));
    const engine::Size panel = frame->getContentSize();
    // Centred on the panel's right edge, so half of the button stands out past it. The drop from
    // the top comes from buttonNo, which must therefore exist already.
    buttonOk->setPosition(engine::Vec2(panel.width, panel.height - buttonNo->getContentSize().height / 2.0f));
    buttonOk->setPressedActionEnabled(true);
    engine::Sprite* cross = engine::Sprite::createWithSpriteFrameName(kCloseCross);
    cross->setPosition(engine::Vec2(side / 2.0f, side / 2.0f));
    buttonOk->addChild(cross);
}

void DialogQrCode::addQrPicture() {
    UISpriteUrl* picture = UISpriteUrl::create(link_.c_str(), kDefaultPicture);
    // Without a picture the dialog still opens, with the instructions and the close button.
    if (picture == nullptr) return;
    const engine::Size size = body->getContentSize();
    picture->setScaleX(0.5f);
    picture->setScaleY(0.7f);
    // Three quarters across is the middle of the right half: (864, 270) in a body of 1152 by 540.
    picture->setPosition(engine::Vec2(size.width * 3.0f / 4.0f, size.height / 2.0f));
    body->addChild(picture, kPictureZOrder);
}

void DialogQrCode::addInstructions() {
    LanguageHelper* language = LanguageHelper::getInstance();
    const std::string text = language->getString("MoMo Mô Tả Nạp 1") + "\n\n" +
                             language->getString("MoMo Mô Tả Nạp 2") + "\n\n" + language->getString("MoMo Mô Tả Nạp 3");
    const engine::Size size = body->getContentSize();
    engine::Label* label = engine::Label::createWithTTF(text, kInstructionFont, kInstructionFontSize);
    // Wraps at half the body's width, which leaves the right half to the picture.
    label->setDimensions(size.width / 2.0f, 0.0f);
    label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    label->setTextColor(kInstructionColour);
    label->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // With the anchor at the lower left, the text's bottom sits at mid-height and longer text
    // grows upwards.
    label->setPosition(engine::Vec2(10.0f, size.height / 2.0f));
    body->addChild(label, kInstructionZOrder);
}
