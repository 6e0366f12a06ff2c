/*
 * Builds the entry box, the label over it and the warning, and moves typed text from the box to
 * the label. The label carries what the user sees between edits, while the box is emptied after
 * each one. takeOver keeps nothing itself, so the caller must store the text it returns.
 */
#include "ui/ActivationEntry.h"

#include "Utils/LanguageHelper.h"
#include "engine/Label.h"
#include "engine/ui/EditBox.h"

namespace {
const engine::Color3B kPlaceholderColour(105, 105, 105);
constexpr float kWarningFontSize = 18.0f;
}  // namespace

engine::ui::EditBox* ActivationEntry::createBox(engine::Node* frame, const engine::Vec2& centre, int maxLength, int tag,
                                                engine::ui::EditBoxDelegate* delegate) {
    engine::ui::EditBox* box = engine::ui::EditBox::create(
        engine::Size(kBoxWidth, kBoxHeight), "dialog_textbox_nhapcuoc.png", engine::ui::Widget::TextureResType::Plist);
    box->setFont(LanguageHelper::getInstance()->getFontBold(), kFontSize);
    box->setPosition(centre);
    box->setMaxLength(maxLength);
    // While the keyboard is open, the Wing ID, phone number or one-time password sits in the box.
    box->setSecret(true);
    box->setDelegate(delegate);
    frame->addChild(box, 100, tag);
    return box;
}

engine::Label* ActivationEntry::createLabel(engine::ui::EditBox* box, const std::string& placeholder) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(placeholder, language->getFontBold(), kFontSize);
    label->setColor(kPlaceholderColour);
    // The label is the box's child, so this is a point in the box's own coordinates, and removing
    // the box takes the label along.
    label->setPosition(box->getContentSize().width / 2.0f, box->getContentSize().height / 2.0f);
    box->addChild(label, 100);
    language->convertLabelKhmer(label);
    return label;
}

engine::Label* ActivationEntry::createWarning(engine::Node* frame, float left, float bottom, float gap) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* warning = engine::Label::createWithTTF(language->getString("Vui lòng nhập đầy đủ thông tin"),
                                                          language->getFontNormal(), kWarningFontSize);
    warning->setColor(engine::Color3B(255, 192, 0));
    // Converted before the height is read below, so the position follows the converted text. With
    // bottom 100, gap 5 and a height of 20, the centre lands at 75.
    language->convertLabelKhmer(warning);
    warning->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    warning->setPosition(left, bottom - warning->getContentSize().height - gap);
    warning->setVisible(false);
    frame->addChild(warning, 100);
    return warning;
}

std::string ActivationEntry::takeOver(engine::ui::EditBox* box, engine::Label* label, const std::string& placeholder) {
    // Read before the box is emptied below. Each later edit starts from an empty box, so reopening
    // it and typing nothing returns an empty string and brings the placeholder back.
    const std::string entered = box->getText();
    if (entered.empty()) {
        label->setString(placeholder);
        label->setColor(kPlaceholderColour);
        label->setSecret(false);
    } else {
        label->setString(entered);
        label->setColor(engine::Color3B::WHITE);
        label->setSecret(true);
    }
    // ActivationPanel hides the label when editing begins, so both branches must end with it
    // visible.
    label->setVisible(true);
    box->setText("");
    return entered;
}
