/*
 * Turns one play-history record into a row of six text labels at fixed x positions. create builds
 * the cell, and init reads all it needs from the record in one pass through addText, so later
 * changes to the record do not reach the row. The touch handler and the zoom helper work apart
 * from the row's text.
 */
#include "minigames/common/UISlotHistoryCell.h"

#include "Controller/NewSlotMachineController/SlotMachineHistoryObj.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kFontSize = 20.0f;
constexpr float kZoomSeconds = 0.01f;
}  // namespace

UISlotHistoryCell* UISlotHistoryCell::create(float width, float height, engine::Ref* row) {
    auto* cell = new UISlotHistoryCell();
    if (!cell->init(width, height, row)) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool UISlotHistoryCell::init(float width, float height, engine::Ref* row) {
    if (!Layout::init()) return false;
    // The row arrives as a plain Ref, so a null pointer or an object of another type fails the
    // cast; create then releases the cell and returns null.
    auto* history = dynamic_cast<SlotMachineHistoryObj*>(row);
    if (!history) {
        engine::Log::write("UISlotHistoryCell::init: no history row");
        return false;
    }
    // Stored before the labels are made: addText centres on half of cellHeight_, so a height of 40
    // puts each label at y 20.
    cellWidth_ = width;
    cellHeight_ = height;
    setContentSize(engine::Size(width, height));
    LanguageHelper* language = LanguageHelper::getInstance();
    const char* currency = history->getMoneyType() == PAID_MONEY ? "CHIP" : "GOLD";
    addText(history->getSession(), 70, false);
    addText(history->getTime(), 130, true);
    addText(Utility::convertGold(history->getBetMoney(), true), 380, false);
    addText(Utility::convertGold(history->getWinMoney(), true), 530, false);
    addText(language->getString(currency), 680, false);
    addText(history->getDescription(), 810, false);
    return true;
}

void UISlotHistoryCell::addText(const std::string& text, float x, bool leftAligned) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Text* label = engine::ui::Text::create(text, language->getFontNormal(), kFontSize);
    label->setTextColor(engine::Color4B::WHITE);
    if (leftAligned) label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    label->setPosition(engine::Vec2(x, cellHeight_ / 2));
    addChild(label);
    language->convertUITextKhmer(label);
}

void UISlotHistoryCell::touchEvent(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::Began) {
        onPressStateChangedToPressed();
    } else if (type == engine::ui::Widget::TouchEventType::Ended) {
        onPressStateChangedToNormal();
    }
}

void UISlotHistoryCell::onZoomAction(engine::Node* node, float s) {
    if (!node) return;
    node->stopAllActions();
    // The scale is offset by one: s of 0.1 ends at 1.1, and 0 brings the node back to its natural
    // size.
    node->runAction(engine::ScaleTo::create(kZoomSeconds, s + 1));
}
