/*
 * Builds a dialog once, hidden, and afterwards only shows, refills and hides it. init lays out the
 * nodes through initBoard and then registers the touch listener whose swallow flag makes the panel
 * block touches. addListHistory copies the controller's rows into the list through addTXHistory,
 * independently of openHistory, which shows whatever rows the list already holds. Closing runs in
 * two stages: closeHistory starts the shrink, and callBackClose hides the panel and lets touches
 * through once the shrink has ended.
 */
#include "minigames/taixiu/TaiXiuHistory.h"

#include <algorithm>

#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::Widget;

constexpr const char* kFont = "fonts/Roboto-Bold.ttf";
constexpr float kFontSize = 25.0f;
// Panel sizes are in unscaled units; initBoard applies the screen's scale to the whole panel, so
// its children are laid out against these numbers.
constexpr float kPanelWidth = 820.0f;
constexpr float kPanelHeight = 470.0f;
constexpr float kListHeight = 370.0f;
constexpr float kHeaderHeight = 80.0f;
constexpr float kElasticSeconds = 1.0f;
constexpr float kElasticPeriod = 0.5f;
constexpr float kOpeningScale = 0.2f;
constexpr uint8_t kBackdropOpacity = 127;
const engine::Color3B kHeaderColour(255, 255, 0);
const engine::Color4B kAmountColour(255, 165, 0, 255);

constexpr const char* kEmptyKey = "Tài Xỉu Không có dữ liệu lịch sử";
constexpr const char* kSessionKey = "Tài Xỉu Phiên";
constexpr const char* kSideKey = "Tài Xỉu Cửa Đặt";
constexpr const char* kAmountKey = "Tài Xỉu Tiền cược";
constexpr const char* kResultKey = "Tài Xỉu Kết Quả";

// Indexed by the numeric value of TXHistoryResult, so the order here must match the enum: 0 tai, 1
// xiu, 2 bo3.
const char* const kSidePictures[] = {"tx_results_tai.png", "tx_results_xiu.png", "tx_results_bo3.png"};

// A point at fractions of the parent's size.
engine::Vec2 at(const engine::Size& parent, float x, float y) {
    return engine::Vec2(parent.width * x, parent.height * y);
}

engine::ui::Text* text(const std::string& value) {
    engine::ui::Text* label = engine::ui::Text::create(value, kFont, kFontSize);
    label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    LanguageHelper::getInstance()->convertUITextKhmer(label);
    return label;
}

// The Khmer conversion works on the label, so it is run again after each new string, just as
// text() does at creation.
void setText(engine::ui::Text* label, const char* key) {
    label->setString(LanguageHelper::getInstance()->getString(key));
    LanguageHelper::getInstance()->convertUITextKhmer(label);
}

engine::ui::ImageView* picture(const std::string& frame) {
    return engine::ui::ImageView::create(frame, Widget::TextureResType::Plist);
}

}  // namespace

TaiXiuHistory* TaiXiuHistory::create() {
    auto* panel = new TaiXiuHistory();
    if (!panel->init()) {
        // The object was made with new and is not yet in the autorelease pool, so a failed init
        // has to give up that reference here.
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

TaiXiuHistory::~TaiXiuHistory() = default;

bool TaiXiuHistory::init() {
    if (!engine::Layer::init()) return false;
    // The board comes before the listener; a failed base init returns earlier, leaving the node
    // pointers null.
    initBoard();
    historyTouchListener = engine::EventListenerTouchOneByOne::create();
    historyTouchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    historyTouchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        onTouchMoved(touch, event);
    };
    historyTouchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    // The panel starts closed, so touches must pass to whatever lies below; openHistory turns
    // swallowing on and callBackClose turns it off again.
    historyTouchListener->setSwallowTouches(false);
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(historyTouchListener, this);
    return true;
}

void TaiXiuHistory::initBoard() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The smaller ratio keeps the panel within both dimensions. A visible size of 1280 by 720
    // gives min(1.333, 1.125), so the scale is 1.125. openHistory uses the value again as the end
    // of its animation.
    panelScale = std::min(visible.width / 960.0f, visible.height / 640.0f);
    const engine::Size layer = getContentSize();

    // The backdrop is a sibling of the panel, added before it, so it is drawn underneath and keeps
    // its full size while the panel scales.
    historyBackdrop = engine::ui::Layout::create();
    historyBackdrop->setContentSize(layer);
    historyBackdrop->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::Solid);
    historyBackdrop->setBackGroundColor(engine::Color3B(0, 0, 0));
    historyBackdrop->setBackGroundColorOpacity(kBackdropOpacity);
    historyBackdrop->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    historyBackdrop->setPosition(engine::Vec2(0.0f, 0.0f));
    historyBackdrop->setVisible(false);
    addChild(historyBackdrop);

    panelImage = picture("tx_dialog_history.png");
    panelImage->setScale9Enabled(true);
    panelImage->setContentSize(engine::Size(kPanelWidth, kPanelHeight));
    panelImage->setScale(panelScale);
    panelImage->setPosition(at(layer, 0.5f, 0.5f));
    panelImage->setVisible(false);
    addChild(panelImage);
    // Content size ignores the node's scale, so this stays 820 by 470 and the positions below are
    // in the panel's own coordinates.
    const engine::Size panel = panelImage->getContentSize();

    engine::ui::Button* close = engine::ui::Button::create("button_circle_red.png", "button_circle_redtap.png",
                                                           "button_circle_red.png", Widget::TextureResType::Plist);
    close->setScale9Enabled(true);
    // onButtonTouch recognises the button by this tag; without it a tap would be ignored.
    close->setTag(kTagCloseButton);
    close->setPosition(at(panel, 1.0f, 1.0f));
    close->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { onButtonTouch(sender, type); });
    engine::Sprite* cross = engine::Sprite::createWithSpriteFrameName("button_icon_cross.png");
    cross->setPosition(at(close->getContentSize(), 0.5f, 0.5f));
    close->addChild(cross);
    panelImage->addChild(close);

    // The node sits at the panel's centre, so its children's positions are offsets from that
    // centre, and hiding it hides all three of them together.
    emptyStateNode = engine::Node::create();
    emptyStateNode->setPosition(at(panel, 0.5f, 0.5f));
    emptyStateNode->setVisible(false);
    panelImage->addChild(emptyStateNode);
    engine::Sprite* noData = engine::Sprite::createWithSpriteFrameName("tx_dialog_history_empty.png");
    noData->setPosition(engine::Vec2(-4.0f, -55.0f));
    emptyStateNode->addChild(noData);
    emptyStateText = text(LanguageHelper::getInstance()->getString(kEmptyKey));
    emptyStateNode->addChild(emptyStateText);
    engine::ui::ImageView* separator = picture("tx_dialog_history_line.png");
    separator->setPosition(engine::Vec2(0.0f, 130.0f));
    emptyStateNode->addChild(separator);

    historyListView = engine::ui::ListView::create();
    historyListView->setBackGroundImage("tx_dialog_history.png", Widget::TextureResType::Plist);
    historyListView->setBackGroundImageScale9Enabled(true);
    historyListView->setContentSize(engine::Size(kPanelWidth, kListHeight));
    historyListView->setItemsMargin(3.0f);
    historyListView->setBounceEnabled(true);
    historyListView->setScrollBarEnabled(false);
    historyListView->setClippingEnabled(true);
    historyListView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The list's centre is at 0.383 * 470 = 180, so with its height of 370 it reaches up to about
    // 365, just under the header, whose bottom edge is at 0.7833 * 470 = 368.
    historyListView->setPosition(at(panel, 0.5f, 0.383f));
    panelImage->addChild(historyListView);

    engine::ui::Layout* header = engine::ui::Layout::create();
    header->setContentSize(engine::Size(kPanelWidth, kHeaderHeight));
    header->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    header->setPosition(at(panel, 0.0f, 0.7833f));
    panelImage->addChild(header);
    const LanguageHelper* language = LanguageHelper::getInstance();
    sessionHeaderText = text(language->getString(kSessionKey));
    betSideHeaderText = text(language->getString(kSideKey));
    betAmountHeaderText = text(language->getString(kAmountKey));
    resultHeaderText = text(language->getString(kResultKey));
    // Centres of four equal columns. addTXHistory repeats these fractions for its cells, except
    // the left-aligned amount, so a column moved here must be moved there too.
    const float columns[] = {0.125f, 0.375f, 0.625f, 0.875f};
    engine::ui::Text* titles[] = {sessionHeaderText, betSideHeaderText, betAmountHeaderText, resultHeaderText};
    for (int i = 0; i < 4; ++i) {
        titles[i]->setColor(kHeaderColour);
        titles[i]->setPosition(at(header->getContentSize(), columns[i], 0.5f));
        header->addChild(titles[i]);
    }

    // Rows take their width from the list, so this must be set before the first addTXHistory call;
    // until then it is zero.
    rowWidth = historyListView->getContentSize().width;
    listHeight = historyListView->getContentSize().height;
    // With no rows yet the panel starts in the no-data state, and the first row added switches it
    // to the list.
    setEnableHistoricalData(true);
}

void TaiXiuHistory::addListHistory() {
    historyListView->removeAllItems();
    for (TaiXiuGetHistoryObj* row : NewTaiXiuController::getInstance()->getListHistoryObj()) {
        // Bet type 0 is Tai and any other value is Xiu, so rows built here do not use the triple
        // picture.
        const TXHistoryResult side = row->getBetType() != 0 ? kTXHistoryResult_Xiu : kTXHistoryResult_Tai;
        // Only a result of exactly 1 counts as won; any other value shows the lose picture.
        addTXHistory(row->getSession(), side, Utility::convertGold(row->getBetMoney(), true), row->getResult() == 1);
    }
}

// Builds one row and appends it at the end of the list, so rows appear in the order of the calls.
// Positions are fractions of the row's own size: with a width of 820 the session is centred at
// 102.5.
void TaiXiuHistory::addTXHistory(const std::string& session, TXHistoryResult side, const std::string& amount,
                                 bool won) {
    engine::ui::Layout* row = engine::ui::Layout::create();
    const engine::Size size(rowWidth, kRowHeight);
    row->setContentSize(size);

    engine::ui::Text* sessionText = text(session);
    sessionText->setPosition(at(size, 0.125f, 0.5f));
    row->addChild(sessionText);

    // Guards the array index: a side outside 0 to 2 leaves the cell without a picture, while the
    // rest of the row is still built.
    if (side >= kTXHistoryResult_Tai && side <= kTXHistoryResult_Triple) {
        engine::ui::ImageView* sidePicture = picture(kSidePictures[side]);
        sidePicture->setPosition(at(size, 0.375f, 0.5f));
        row->addChild(sidePicture);
    }

    engine::ui::Text* amountText = engine::ui::Text::create(amount, kFont, kFontSize);
    // Anchored at its left edge, so amounts of different lengths all start at 0.58 of the width,
    // which is 475.6 of 820, and grow to the right.
    amountText->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    amountText->setTextHorizontalAlignment(engine::TextHAlignment::Left);
    amountText->setTextColor(kAmountColour);
    amountText->setPosition(at(size, 0.58f, 0.5f));
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("tx_coin.png");
    coin->setScale(0.7f);
    // The negative x puts the coin to the left of the text's origin; as a child of the text it
    // moves along with it.
    coin->setPosition(engine::Vec2(-25.0f, 16.98f));
    amountText->addChild(coin);
    row->addChild(amountText);

    engine::ui::ImageView* result = picture(won ? "tx_history_win.png" : "tx_history_lose.png");
    result->setPosition(at(size, 0.875f, 0.5f));
    row->addChild(result);

    engine::ui::ImageView* separator = picture("tx_dialog_history_line.png");
    // Slightly below the row's bottom edge, within the list's margin of 3 between items.
    separator->setPosition(engine::Vec2(rowWidth / 2.0f, -2.0f));
    row->addChild(separator);

    historyListView->pushBackCustomItem(row);
    setEnableHistoricalData(false);
}

// The panel outlives a change of language, so the fixed labels are looked up again at each
// opening. Rows already in the list are left as they are.
void TaiXiuHistory::reloadTexts() {
    setText(emptyStateText, kEmptyKey);
    setText(sessionHeaderText, kSessionKey);
    setText(betSideHeaderText, kSideKey);
    setText(betAmountHeaderText, kAmountKey);
    setText(resultHeaderText, kResultKey);
}

void TaiXiuHistory::openHistory() {
    reloadTexts();
    historyTouchListener->setSwallowTouches(true);
    historyBackdrop->setVisible(true);
    panelImage->setVisible(true);
    // Reopening during the closing animation must cancel that sequence, or its final callback
    // would hide the panel that has just been opened.
    panelImage->stopAllActions();
    panelImage->setScale(kOpeningScale);
    panelImage->runAction(
        engine::Ease::elasticOut(engine::ScaleTo::create(kElasticSeconds, panelScale), kElasticPeriod));
}

// The backdrop disappears at once, but touches stay swallowed for the second the panel takes to
// shrink, until callBackClose runs.
void TaiXiuHistory::closeHistory() {
    historyBackdrop->setVisible(false);
    // Stops an opening animation still in progress, so that two scalings do not work on the panel
    // together.
    panelImage->stopAllActions();
    panelImage->runAction(engine::Sequence::create(
        engine::Ease::elasticOut(engine::ScaleTo::create(kElasticSeconds, 0.0f), kElasticPeriod),
        engine::CallFuncN::create([this](engine::Node* sender) { callBackClose(sender); })));
}

void TaiXiuHistory::callBackClose(engine::Node* /*sender*/) {
    historyTouchListener->setSwallowTouches(false);
    panelImage->setVisible(false);
}

void TaiXiuHistory::setEnableHistoricalData(bool empty) {
    historyListView->setVisible(!empty);
    emptyStateNode->setVisible(empty);
}

// Returning true claims the touch, without which the listener's swallow flag would have no effect.
// While the flag is off, the claimed touch still travels on to other listeners.
bool TaiXiuHistory::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) { return true; }

void TaiXiuHistory::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void TaiXiuHistory::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void TaiXiuHistory::onButtonTouch(engine::Ref* sender, Widget::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Acts on release over the button alone, so a press that is cancelled does not close the
    // panel. The cast also yields null for a null sender.
    if (type != Widget::TouchEventType::Ended || button == nullptr || button->getTag() != kTagCloseButton) return;
    closeHistory();
}
