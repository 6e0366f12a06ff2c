/*
 * Wraps a text to a fixed width and puts the label in a scroll view as tall as the frame allows.
 * init follows a fixed order: the base init makes the frame and title, the text is stored,
 * createComponent reads it to build the layout, and addComponent fits the frame around the result.
 */
#include "ui/DialogListText.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/ui/ScrollView.h"

namespace {
constexpr float kTextFontSize = 20.0f;
}  // namespace

// The size is settled here because createComponent reads it during init.
DialogListText::DialogListText()
    : size(646.0f * Utility::sharedUtility()->getScaleX(), 360.0f * Utility::sharedUtility()->getScaleY()) {}

DialogListText* DialogListText::create(std::string title, std::string text) {
    auto* dialog = new DialogListText();
    return engine::finishCreate(dialog, dialog->init(title, text));
}

bool DialogListText::init(std::string titleText, std::string textValue) {
    if (!BaseWarningDialog::init()) return false;
    setTitle(titleText);
    text = textValue;
    component = createComponent();
    addComponent(component);
    return true;
}

engine::ui::Layout* DialogListText::createComponent() {
    const float scaleX = Utility::sharedUtility()->getScaleX();
    const float scaleY = Utility::sharedUtility()->getScaleY();
    engine::ui::Layout* layout = engine::ui::Layout::create();
    layout->setBackGroundImage("dautruong_dialog_inframe.png", TextureResType::Plist);
    layout->setBackGroundImageScale9Enabled(true);
    layout->setContentSize(size);
    layout->setPosition(engine::Vec2::ZERO);

    const float textWidth = size.width - 40.0f * scaleX;
    LanguageHelper* language = LanguageHelper::getInstance();
    // The height of 0 lets the label grow by as many lines as the wrapped text needs; that height
    // later sets the scrolling range. At scale 1 the text wraps at 606.
    engine::Label* label =
        engine::Label::createWithTTF(text, language->getFontNormal(), kTextFontSize, engine::Size(textWidth, 0.0f),
                                     engine::TextHAlignment::Left, engine::TextVAlignment::Bottom);
    language->convertLabelKhmer(label);

    engine::ui::ScrollView* scroll = engine::ui::ScrollView::create();
    scroll->setContentSize(
        engine::Size(layout->getContentSize().width, layout->getContentSize().height - 30.0f * scaleY));
    layout->addChild(scroll);
    scroll->setInnerContainerSize(engine::Size(textWidth, label->getContentSize().height + 10.0f));
    // Read back rather than reused, since a scroll view may enlarge an inner container smaller
    // than itself; the label is centred in the size really in force.
    const engine::Size inner = scroll->getInnerContainerSize();
    label->setPosition(inner.width / 2.0f, inner.height / 2.0f);
    scroll->addChild(label);
    return layout;
}
