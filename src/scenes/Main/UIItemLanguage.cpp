/*
 * Builds a touchable row with a centred label and paints it as chosen or not. create runs init
 * first and setFocus after it, because setFocus colours the label that init makes.
 */
#include "scenes/Main/UIItemLanguage.h"

#include "Utils/LanguageHelper.h"
#include "engine/Create.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kRowFont = "fonts/arial.ttf";
constexpr float kRowFontSize = 22.0f;

}  // namespace

UIItemLanguage* UIItemLanguage::create(int index, std::string name, float width, float height, bool focus) {
    auto* row = new UIItemLanguage();
    // A failed init yields null before setFocus could touch a missing label.
    if (!engine::finishCreate(row, row->init(index, std::move(name), width, height))) return nullptr;
    row->setFocus(focus);
    return row;
}

bool UIItemLanguage::init(int index, std::string name, float width, float height) {
    if (!Layout::init()) return false;
    index_ = index;
    textTypeLanguage_ = std::move(name);
    width_ = width;
    height_ = height;
    setContentSize(engine::Size(width, height));
    setTouchEnabled(true);
    label_ = engine::ui::Text::create(textTypeLanguage_, kRowFont, kRowFontSize);
    LanguageHelper::getInstance()->convertUITextKhmer(label_);
    label_->setPosition(width / 2, height / 2);
    addChild(label_);
    return true;
}

// Stores the flag and repaints the row, whereas setIsFocus stores the flag alone.
void UIItemLanguage::setFocus(bool focus) {
    isFocus_ = focus;
    setBackGroundColorType(focus ? BackGroundColorType::Solid : BackGroundColorType::None);
    // The yellow is set in both cases; the background type decides whether it shows.
    setBackGroundColor(engine::Color3B::YELLOW);
    label_->setTextColor(focus ? engine::Color4B::BLACK : engine::Color4B::WHITE);
}
