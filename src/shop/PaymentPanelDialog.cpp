/*
 * Supplies the parts a payment dialog is put together from: frame, labels, entry boxes, drop-down,
 * send button and price list. A subclass calls setFrame first, since most parts are added to the
 * frame as they are made. The buttons report to onTouchUp, which tells them apart by tag and
 * either calls the subclass's eventNapBtn or opens the drop-down list. That list gets its rows
 * from createProviderDropdownList and returns the chosen index through onTouchUpContent.
 */
#include "shop/PaymentPanelDialog.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "ui/DialogFrameSupport.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/UIDropDownList.h"

namespace {

const char* const kSeparator = "back_frame_separatedLine.png";
const char* const kEntryBox = "textbox_thecao.png";
const char* const kArrow = "report_dropdownButton_arrow.png";
const char* const kSendNormal = "button_square_blue.png";
const char* const kSendPressed = "button_square_blue_tap.png";
const char* const kRowImage = "Image/report_dropdownMenu_option.png";
const char* const kRowImagePressed = "Image/report_dropdownMenu_optionTap.png";
const char* const kRowSeparator = "dialog_popup_line.png";
const char* const kRowBadge = "icon_khuyenmai_thecao2.png";
// Shared by the entry boxes and the drop-down button, so that they match in a column.
const engine::Size kEntrySize(342.0f, 46.0f);
constexpr float kEntryFontSize = 20.0f;
constexpr float kDropDownFontSize = 25.0f;
constexpr float kSendFontSize = 20.0f;
constexpr float kRowFontSize = 25.0f;
constexpr float kBadgeFontSize = 17.0f;
constexpr float kRowSeparatorScale = 0.8f;
// The highest order here, which keeps the separator above the price list and the drop-down.
constexpr int kSeparatorZOrder = 1000;
constexpr int kDropDownZOrder = 102;
constexpr int kListZOrder = 100;

}  // namespace

// createEntryBox registers the panel as each box's delegate, which calls for these four methods;
// the panel itself reacts to no editing event.
void PaymentPanelDialog::editBoxEditingDidBegin(engine::ui::EditBox* /*box*/) {}
void PaymentPanelDialog::editBoxEditingDidEnd(engine::ui::EditBox* /*box*/) {}
void PaymentPanelDialog::editBoxTextChanged(engine::ui::EditBox* /*box*/, const std::string& /*text*/) {}
void PaymentPanelDialog::editBoxReturn(engine::ui::EditBox* /*box*/) {}

// The default for a dialog without a drop-down, such as DialogWap; one that has a drop-down
// overrides this and onTouchUpContent.
engine::RefVector<NewUIGirdViewCell> PaymentPanelDialog::createProviderDropdownList() {
    return engine::RefVector<NewUIGirdViewCell>();
}

void PaymentPanelDialog::onTouchUpContent(int /*index*/) {}

// The frame needs its final size before this call, because the separator and the layer's size are
// taken from it once. A frame of 1200 x 400 is centred at (600, 200), so its lower left corner
// meets the layer's.
void PaymentPanelDialog::setFrame(engine::Node* frame) {
    frame_ = frame;
    const engine::Size size = frame->getContentSize();
    frame->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(frame);
    engine::Sprite* separator = engine::Sprite::createWithSpriteFrameName(kSeparator);
    separator->setPosition(size.width / 2.0f, size.height / 2.0f);
    frame->addChild(separator, kSeparatorZOrder);
    // A layer otherwise ignores its anchor when placed; with this the panel is positioned by its
    // centre.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(size);
}

// The label is converted for Khmer before it is returned, so callers that measure it get the size
// of the text as shown. It has no parent yet; the caller adds it.
engine::Label* PaymentPanelDialog::createBoldLabel(const std::string& text, float size,
                                                   const engine::Color4B& colour) const {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(text, language->getFontBold(), size);
    label->setTextColor(colour);
    language->convertLabelKhmer(label);
    return label;
}

// x is the edge the text starts from, or ends at when alignRight is set. A label 80 wide at x =
// 100 is centred at 140, or at 60 when aligned right. The text must be final, because its width is
// read only here.
void PaymentPanelDialog::addLabelAt(engine::Label* label, float x, float y, bool alignRight, int zOrder) {
    const float half = label->getContentSize().width / 2.0f;
    label->setPosition(alignRight ? x - half : x + half, y);
    frame_->addChild(label, zOrder);
}

// The box is already in the frame when it is returned, but its position is left to the caller.
engine::ui::EditBox* PaymentPanelDialog::createEntryBox() {
    using engine::ui::EditBox;
    EditBox* box = EditBox::create(kEntrySize, engine::Scale9Sprite::createWithSpriteFrameName(kEntryBox));
    box->setFont(LanguageHelper::getInstance()->getFontBold(), kEntryFontSize);
    box->setFontColor(engine::Color3B::WHITE);
    box->setMaxLength(kMaxEntryLength);
    box->setInputMode(EditBox::InputMode::SingleLine);
    box->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
    box->setReturnType(EditBox::KeyboardReturnType::Done);
    box->setDelegate(this);
    frame_->addChild(box);
    return box;
}

// For a working drop-down pass kTagDropDownButton as tag, or onTouchUp will not open the list, and
// kTagCaption as captionTag, or setDropDownCaption will not find the label. Only the latest button
// made is remembered. The button is in the frame on return but still needs a position.
engine::ui::ControlButton* PaymentPanelDialog::createDropDownButton(int tag, bool withArrow, const std::string& normal,
                                                                    const std::string& highlighted,
                                                                    const std::string& text, int captionTag,
                                                                    bool enabled) {
    dropDownButton_ = Utility::createButton(nullptr, engine::Scale9Sprite::createWithSpriteFrameName(normal),
                                            engine::Scale9Sprite::createWithSpriteFrameName(highlighted), this,
                                            &PaymentPanelDialog::onTouchUp);
    dropDownButton_->setPreferredSize(kEntrySize);
    dropDownButton_->setEnabled(enabled);
    frame_->addChild(dropDownButton_, kDropDownZOrder, tag);
    if (withArrow) {
        engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName(kArrow);
        // The arrow ends 10 short of the button's right edge: one 22 wide is centred at 342 - 11 -
        // 10 = 321.
        arrow->setPosition(kEntrySize.width - arrow->getContentSize().width / 2.0f - 10.0f, kEntrySize.height / 2.0f);
        dropDownButton_->addChild(arrow, kDropDownZOrder);
    }
    engine::Label* caption = createBoldLabel(text, kDropDownFontSize);
    caption->setPosition(kEntrySize.width / 2.0f, kEntrySize.height / 2.0f);
    dropDownButton_->addChild(caption, 0, captionTag);
    return dropDownButton_;
}

// Does nothing when no drop-down was made or its caption carries another tag, so a dialog may call
// it without checking.
void PaymentPanelDialog::setDropDownCaption(const std::string& text) {
    if (dropDownButton_ == nullptr) return;
    auto* caption = dynamic_cast<engine::Label*>(dropDownButton_->getChildByTag(kTagCaption));
    if (caption != nullptr) caption->setString(text);
}

// Unlike the drop-down button, this one is neither added to the frame nor tagged. The caller does
// both, as DialogWap::createButton does; without kTagSendButton a tap only plays the sound.
engine::ui::ControlButton* PaymentPanelDialog::createSendButton(const std::string& caption, const engine::Size& size) {
    engine::ui::ControlButton* button = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName(kSendNormal),
        engine::Scale9Sprite::createWithSpriteFrameName(kSendPressed), this, &PaymentPanelDialog::onTouchUp);
    button->setPreferredSize(size);
    engine::Label* label = createBoldLabel(caption, kSendFontSize);
    label->setPosition(size.width / 2.0f, size.height / 2.0f);
    button->addChild(label);
    return button;
}

// The list is added to the frame here, while its position and rows are left to the caller.
engine::ui::ListView* PaymentPanelDialog::createPriceList(const engine::Size& size) {
    priceList_ = engine::ui::ListView::create();
    priceList_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    priceList_->setTouchEnabled(true);
    priceList_->setBounceEnabled(true);
    priceList_->setContentSize(size);
    frame_->addChild(priceList_, kListZOrder);
    return priceList_;
}

// Makes one row for createProviderDropdownList. A caption at the left starts at the row's edge,
// which leaves the right side to the badge.
NewUIGirdViewCell* PaymentPanelDialog::createDropDownCell(const std::string& caption, bool leftCaption, bool isLast,
                                                          int promotion) const {
    NewUIGirdViewCell* cell = NewUIGirdViewCell::create(kRowImage, kRowImagePressed, "");
    const engine::Size size = cell->getContentSize();
    engine::Label* label = createBoldLabel(caption, kRowFontSize);
    if (leftCaption) {
        label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        label->setPosition(0.0f, size.height / 2.0f);
    } else {
        label->setPosition(size.width / 2.0f, size.height / 2.0f);
    }
    cell->addChild(label);
    // The line lies on the row's lower edge and divides it from the next one, so the last row goes
    // without.
    if (!isLast) {
        engine::Sprite* line = engine::Sprite::createWithSpriteFrameName(kRowSeparator);
        line->setPosition(size.width / 2.0f, 0.0f);
        line->setScale(kRowSeparatorScale);
        cell->addChild(line);
    }
    // Zero means no badge at all. Any other number is shown as a percentage, 15 as "+15%"; the
    // codes 101 and 102 of the package tiles have no special text here.
    if (promotion != 0) {
        engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(kRowBadge);
        const engine::Size badgeSize = badge->getContentSize();
        badge->setPosition(size.width - badgeSize.width / 2.0f, size.height / 2.0f);
        engine::Label* text = createBoldLabel("+" + std::to_string(promotion) + "%", kBadgeFontSize);
        text->setPosition(badgeSize.width / 2.0f, badgeSize.height / 2.0f);
        badge->addChild(text);
        cell->addChild(badge);
    }
    return cell;
}

// The tap sound comes before the tag is looked at, so a button with an unknown tag sounds too but
// does nothing more. The cast is unchecked: only nodes may be wired to this handler.
void PaymentPanelDialog::onTouchUp(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    DialogFrameSupport::playTapSound();
    auto* button = static_cast<engine::Node*>(sender);
    switch (button->getTag()) {
        case kTagSendButton:
            eventNapBtn();
            break;
        case kTagDropDownButton:
            // Button and list are both children of the frame, so the button's position can be used
            // for the list as it is.
            createDropDownProvider(button->getPosition());
            break;
        default:
            break;
    }
}

// The list is built at the first tap and kept, so createProviderDropdownList runs once and later
// changes to the providers do not reach the rows. Position and display effect are renewed at each
// tap.
void PaymentPanelDialog::createDropDownProvider(const engine::Vec2& position) {
    if (dropDownList_ == nullptr) {
        dropDownList_ = UIDropDownList::create();
        // The callback captures the panel, which must therefore outlive the list's last selection;
        // as a child of the frame the list belongs to the panel's own tree.
        dropDownList_->callbackSelect = [this](int index) { onTouchUpContent(index); };
        frame_->addChild(dropDownList_, kDropDownZOrder);
        dropDownList_->updateList(createProviderDropdownList());
    }
    dropDownList_->setPosition(position.x, position.y + 10.0f);
    dropDownList_->displayEffect();
}
