/*
 * Builds the Tài Xỉu board as one node with three panels, main, betting and chat, and offers the
 * setters that change what they show. create runs init, which draws the panels in a fixed order
 * and opens the chat; callers then push in player counts, bets, the session and chat lines, which
 * replace the sample values drawn at first. The panels slide by relative moves guarded by open
 * flags, so their positions rely on openings and closings alternating. Only the chat's close and
 * send buttons get touch handlers here; the other controls carry tags by which they can be found.
 */
#include "minigames/taixiu/TaiXiuBoard.h"

#include <algorithm>
#include <cstdio>

#include "Controller/NewChatController/ChatBoxInfoObj.h"
#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "Utils/WireList.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Random.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "minigames/taixiu/UIMoneyText.h"
#include "scenes/lobby/Login_res.h"

namespace {

using engine::ui::Widget;

constexpr const char* kBold = "fonts/Roboto-Bold.ttf";
constexpr const char* kItalic = "fonts/Roboto-Italic.ttf";
constexpr const char* kPanelFrame = "tx_dialog_nen.png";
// One duration for the main and the betting panel, because they slide together: with two different
// ones they would drift apart on the way whenever the chat opens or closes.
constexpr float kSlideSeconds = 0.25f;
// Panel sizes are in units before scaling. The betting panel is 20 narrower than the main one and
// just as tall, so at the same position and scale the main panel covers it completely.
constexpr float kMainWidth = 680.0f;
constexpr float kMainHeight = 350.0f;
constexpr float kBettingWidth = 660.0f;
constexpr float kBettingHeight = 350.0f;
constexpr float kChatWidth = 320.0f;
constexpr float kChatHeight = 450.0f;
constexpr int kPlaceholderResults = 10;
// Opacity out of 255 for a side that can be chosen but is not; a dimmed button still takes
// touches.
constexpr uint8_t kDimmedSelect = 120;
constexpr uint8_t kCountOpacity = 204;
const engine::Color3B kChatNameColour(229, 161, 4);
const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kTotalColour(255, 250, 142);

// A point given as fractions of the parent's size. Fractions below 0 or above 1 are allowed and
// lie outside the parent: drawDiceFrame uses -0.4277 and 1.4216 to put things left and right of
// the dice frame.
engine::Vec2 at(const engine::Size& parent, float x, float y) {
    return engine::Vec2(parent.width * x, parent.height * y);
}

engine::ui::Text* text(const std::string& value, float size) {
    engine::ui::Text* label = engine::ui::Text::create(value, kBold, size);
    label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    label->setTextVerticalAlignment(engine::TextVAlignment::Center);
    return label;
}

// Drawn as a nine-slice, so the frame's borders keep their thickness at each panel's size.
// Position, scale and parent are left to the caller.
engine::ui::ImageView* panelImage(float width, float height, int tag) {
    engine::ui::ImageView* panel = engine::ui::ImageView::create(kPanelFrame, Widget::TextureResType::Plist);
    panel->setScale9Enabled(true);
    panel->setContentSize(engine::Size(width, height));
    panel->setTag(tag);
    return panel;
}

// A nine-slice button of three frames, titled, of the given size.
engine::ui::Button* squareButton(const std::string& frame, const std::string& pressed, const std::string& disabled,
                                 const engine::Size& size, const std::string& title, int tag) {
    engine::ui::Button* button = engine::ui::Button::create(frame, pressed, disabled, Widget::TextureResType::Plist);
    button->setScale9Enabled(true);
    button->setContentSize(size);
    button->setTouchEnabled(true);
    button->setTitleFontName(kBold);
    button->setTitleFontSize(25);
    button->setTitleText(title);
    button->setTag(tag);
    return button;
}

// One frame serves the normal, pressed and disabled states, so the picture itself does not change
// on a press or when the button is disabled.
engine::ui::Button* pictureButton(const std::string& frame, int tag) {
    engine::ui::Button* button = engine::ui::Button::create(frame, frame, frame, Widget::TextureResType::Plist);
    button->setTag(tag);
    return button;
}

// The cross is centred by the size the button has now; resizing the button afterwards would leave
// it off centre. The caller sets the position and, where it needs one, the tag.
engine::ui::Button* closeButton() {
    engine::ui::Button* button = engine::ui::Button::create("button_circle_red.png", "button_circle_redtap.png",
                                                            "button_circle_red.png", Widget::TextureResType::Plist);
    button->setScale9Enabled(true);
    engine::Sprite* cross = engine::Sprite::createWithSpriteFrameName("button_icon_cross.png");
    cross->setPosition(at(button->getContentSize(), 0.5f, 0.5f));
    button->addChild(cross);
    return button;
}

UIMoneyText* moneyText(float size, int tag) {
    UIMoneyText* label = UIMoneyText::create(0, kBold, size);
    label->setTag(tag);
    return label;
}

// Gives an empty size when the frame is not in the cache, so the caller's layout gets zeros
// instead of a null dereference.
engine::Size frameSize(const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame != nullptr ? frame->getOriginalSize() : engine::Size();
}

// Fits a 960 by 640 layout into the visible area by the tighter of the two ratios. A visible size
// of 1280 by 720 gives min(1.333, 1.125) = 1.125, which makes the main panel 765 wide.
float drawingScale() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return std::min(visible.width / 960.0f, visible.height / 640.0f);
}

}  // namespace

bool TaiXiuBoard::isLoaded = false;

// Has to run before create: init makes its sprites from frame names, and create does not load the
// sheets itself. The flag is shared by all boards, so once it is set further calls return at once.
void TaiXiuBoard::loadResource() {
    if (isLoaded) return;
    isLoaded = true;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"TaiXiu/tai_xiu.plist", "Buttons/Buttton.plist", "LuckyWheel/LuckyWheel_small.plist",
                              "New_Icon_Money/new_icon_money.plist"}) {
        // Another screen may have loaded the same sheet already; the check avoids loading it
        // twice.
        if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
    }
    TexturePacker::Login_res::addSpriteFramesToCache();
}

// The board comes back autoreleased, so the caller has to add it to a parent or retain it. Null
// when init fails; the half-built board is released first.
TaiXiuBoard* TaiXiuBoard::create() {
    auto* board = new TaiXiuBoard();
    if (!board->init()) {
        board->release();
        return nullptr;
    }
    board->autorelease();
    return board;
}

// The title action is the one object retained by hand, in animateGameTitle. The panels and their
// controls are children, released with the node tree.
TaiXiuBoard::~TaiXiuBoard() {
    if (titleAnimation != nullptr) titleAnimation->release();
}

// The order matters: the betting panel copies the main panel's position, and openChatBoard moves
// or queries all three panels, so it comes last. The flags are cleared first because openChatBoard
// does nothing when the chat counts as open. A new board therefore starts with its chat open and
// sends a history request at once.
bool TaiXiuBoard::init() {
    if (!engine::Node::init()) return false;
    isBettingBoardOpen = false;
    isChatBoardOpen = false;
    drawBoard();
    drawBoardForBetting();
    drawBoardChat();
    openChatBoard();
    return true;
}

// The tools are drawn before the results strip, which takes its height from the history button
// found by tag. The main panel's z-order of 2 puts it above the betting panel (1) and below the
// chat (3).
void TaiXiuBoard::drawBoard() {
    mainPanel = panelImage(kMainWidth, kMainHeight, kTagMainPanel);
    mainPanel->setScale(drawingScale());
    mainPanel->setPosition(at(getContentSize(), 0.5f, 0.5f));
    addChild(mainPanel, 2);
    drawMainPanelTools(mainPanel);

    engine::Sprite* diceFrame = engine::Sprite::createWithSpriteFrameName("tx_frame_xingau.png");
    diceFrame->setTag(kTagDiceFrame);
    diceFrame->setPosition(engine::Vec2(kMainWidth / 2, kMainHeight / 2 - diceFrame->getContentSize().height / 8));
    mainPanel->addChild(diceFrame);
    drawDiceFrame(diceFrame);

    engine::ui::ListView* strip = engine::ui::ListView::create();
    strip->setTag(kTagResultsList);
    strip->setDirection(engine::ui::ScrollView::Direction::Horizontal);
    strip->setBounceEnabled(false);
    strip->setScrollBarEnabled(false);
    strip->setItemsMargin(10);
    strip->setClippingEnabled(false);
    strip->setContentSize(engine::Size(370, 50));
    strip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    strip->setPosition(engine::Vec2(kMainWidth / 2, mainPanel->getChildByTag(kTagHistoryButton)->getPosition().y));
    mainPanel->addChild(strip);
    fillPlaceholderResults(strip);
    animateGameTitle();
}

void TaiXiuBoard::drawMainPanelTools(engine::ui::ImageView* panel) {
    const engine::Size size(kMainWidth, kMainHeight);
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("tx_tengame_01.png");
    title->setTag(kTagGameTitle);
    // Anchored by its bottom edge to the panel's top edge, so the title stands above the panel
    // whatever the height of its frame.
    title->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    title->setPosition(at(size, 0.5f, 1.0f));
    panel->addChild(title);

    engine::ui::Button* history = pictureButton("tx_history_button.png", kTagHistoryButton);
    const engine::Size historySize = history->getContentSize();
    // The centre lies three quarters of the button's size in from the left and top edges, which
    // leaves a margin of a quarter of the button on both sides.
    history->setPosition(engine::Vec2(historySize.width * 3 / 4, kMainHeight - historySize.height * 3 / 4));
    panel->addChild(history);

    engine::ui::Button* chart = pictureButton("tx_icon_chart.png", kTagChartButton);
    chart->setPosition(
        engine::Vec2(history->getPosition().x + chart->getContentSize().width * 5 / 4, history->getPosition().y));
    panel->addChild(chart);

    engine::ui::Button* chat = pictureButton("tx_icon_chat.png", kTagChatButton);
    chat->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    chat->setPosition(at(size, 0.9557f, 0.9831f));
    panel->addChild(chat);

    engine::ui::Button* close = closeButton();
    close->setTag(kTagCloseButton);
    close->setPosition(at(size, 0.9986f, 0.9957f));
    panel->addChild(close);

    xiuUserCountText = text("1", 20);
    xiuUserCountText->setTag(kTagXiuUserCount);
    xiuUserCountText->setOpacity(kCountOpacity);
    xiuUserCountText->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    xiuUserCountText->setPosition(engine::Vec2(history->getPosition().x, kMainHeight - 2 * historySize.height));
    engine::Sprite* xiuIcon = engine::Sprite::createWithSpriteFrameName("tx_playinguser.png");
    xiuIcon->setTag(34);
    xiuIcon->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    // The icon hangs on the text's left edge as its child. The text is anchored on the left too,
    // so a longer count grows to the right and leaves the icon in place.
    xiuIcon->setPosition(engine::Vec2(0.0f, xiuUserCountText->getContentSize().height / 2));
    xiuUserCountText->addChild(xiuIcon);
    panel->addChild(xiuUserCountText);

    engine::Sprite* taiIcon = engine::Sprite::createWithSpriteFrameName("tx_playinguser.png");
    taiIcon->setTag(52);
    taiIcon->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    taiIcon->setPosition(engine::Vec2(kMainWidth - 5, xiuUserCountText->getPosition().y));
    panel->addChild(taiIcon);

    taiUserCountText = text("100.000", 20);
    taiUserCountText->setTag(kTagTaiUserCount);
    taiUserCountText->setTextHorizontalAlignment(engine::TextHAlignment::Right);
    // A fixed area with right alignment keeps the last digit next to the icon however long the
    // count is; on this side the icon belongs to the panel and the text ends 5 units before it.
    taiUserCountText->setTextAreaSize(engine::Size(120, 23));
    taiUserCountText->setOpacity(kCountOpacity);
    taiUserCountText->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    taiUserCountText->setPosition(
        engine::Vec2(taiIcon->getPosition().x - taiIcon->getContentSize().width - 5, taiIcon->getPosition().y));
    panel->addChild(taiUserCountText);
}

// Everything is placed in fractions of the dice frame although much of it lies beyond its edges:
// Xỉu in a column on the left, Tài in one on the right. Moving the dice frame moves both columns
// with it.
void TaiXiuBoard::drawDiceFrame(engine::Node* frame) {
    const engine::Size size = frame->getContentSize();
    const LanguageHelper* language = LanguageHelper::getInstance();

    engine::Sprite* xiuCaption = engine::Sprite::createWithSpriteFrameName(language->getTextImage_XIU());
    xiuCaption->setTag(kTagXiuCaption);
    xiuCaption->setPosition(at(size, -0.4277f, 0.75f));
    frame->addChild(xiuCaption);
    xiuMyBetText = moneyText(25, kTagXiuMyBet);
    xiuMyBetText->setPosition(at(size, -0.4244f, 0.45f));
    frame->addChild(xiuMyBetText);
    xiuTotalBetText = moneyText(28, kTagXiuTotalBet);
    frame->addChild(xiuTotalBetText);

    engine::Sprite* taiCaption = engine::Sprite::createWithSpriteFrameName(language->getTextImage_TAI());
    taiCaption->setTag(kTagTaiCaption);
    taiCaption->setPosition(at(size, 1.4216f, 0.75f));
    frame->addChild(taiCaption);
    taiMyBetText = moneyText(25, kTagTaiMyBet);
    taiMyBetText->setPosition(at(size, 1.4748f, 0.45f));
    frame->addChild(taiMyBetText);
    taiTotalBetText = moneyText(28, kTagTaiTotalBet);
    frame->addChild(taiTotalBetText);
    for (UIMoneyText* total : {xiuTotalBetText, taiTotalBetText}) {
        total->setTextColor(engine::Color4B(kTotalColour, 255));
        engine::Sprite* chip = engine::Sprite::createWithSpriteFrameName("icon_chip_new.png");
        chip->setScale(0.7f);
        // The negative x puts the chip left of the amount; as a child it follows when the totals
        // are positioned below.
        chip->setPosition(engine::Vec2(-18.0f, 16.98f));
        total->addChild(chip);
    }
    xiuTotalBetText->setPosition(at(size, -0.4244f, 0.30f));
    taiTotalBetText->setPosition(at(size, 1.4748f, 0.30f));

    engine::ProgressTimer* dial =
        engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("tx_frame_xingau_countdown.png"));
    // The percentage of 50 and the pointer's rotation of 45 are only starting values; the dial
    // stays hidden until someone shows it by its tag.
    dial->setType(engine::ProgressTimer::Type::Radial);
    dial->setContentSize(engine::Size(234, 234));
    dial->setPercentage(50);
    dial->setTag(kTagNextRoundDial);
    dial->setPosition(at(size, 0.5f, 0.53f));
    dial->setVisible(false);
    engine::Sprite* pointer = engine::Sprite::createWithSpriteFrameName("tx_frame_xingau_countdown_light.png");
    pointer->setTag(kTagDialPointer);
    pointer->setPosition(at(dial->getContentSize(), 0.5f, 0.5f));
    pointer->setRotation(45);
    engine::ParticleSystem* particle = engine::ParticleSystem::create("TaiXiu/defaultParticle.plist");
    particle->setTag(kTagDialParticle);
    particle->setPosition(at(pointer->getContentSize(), 0.2736f, 0.859f));
    // The particles are stopped from the start, so nothing is emitted behind the hidden dial.
    // Being the pointer's child, the effect turns with it.
    particle->stopSystem();
    pointer->addChild(particle);
    dial->addChild(pointer);
    frame->addChild(dial);

    engine::ui::Text* clock = text("00:30", 60);
    clock->setTag(kTagRoundClock);
    clock->setPosition(at(size, 0.5f, 0.5f));
    frame->addChild(clock);

    // The lose, win and status texts share nearly one spot, from 0.744 to 0.7605 of the frame's
    // height, so at most one of them can be read at a time.
    engine::Label* lose = engine::Label::createWithBMFont("fonts/Roboto_CoinLose.fnt", "-10.000");
    lose->setTag(kTagLoseMoney);
    lose->setPosition(at(size, 0.5f, 0.744f));
    frame->addChild(lose);
    engine::Label* win = engine::Label::createWithBMFont("fonts/Roboto_CoinWin.fnt", "+50.000");
    win->setTag(kTagWinMoney);
    win->setPosition(at(size, 0.5f, 0.7458f));
    frame->addChild(win);

    engine::ui::Text* total = text("17", 25);
    total->setTag(kTagResultTotal);
    total->setColor(kYellow);
    total->setPosition(at(size, 0.5f, 0.1891f));
    frame->addChild(total);

    sessionText = text("Phien : 1234567890", 20);
    sessionText->setTag(kTagSession);
    sessionText->setPosition(at(size, 0.5f, 0.0f));
    frame->addChild(sessionText);

    const engine::Size selectSize(120, 45);
    xiuSelectButton = squareButton("button_square_red.png", "button_square_red_tap.png",
                                   "button_square_red_disabled.png", selectSize, "Chọn", kTagXiuSelect);
    xiuSelectButton->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    // The x comes from the caption, so the button stays under its side's name if the caption is
    // moved. The same holds for the Tài button.
    xiuSelectButton->setPosition(engine::Vec2(xiuCaption->getPosition().x, size.height * -0.05f));
    frame->addChild(xiuSelectButton);
    taiSelectButton = squareButton("button_square_red.png", "button_square_red_tap.png",
                                   "button_square_red_disabled.png", selectSize, "Chọn", kTagTaiSelect);
    taiSelectButton->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    taiSelectButton->setPosition(engine::Vec2(taiCaption->getPosition().x, size.height * -0.05f));
    frame->addChild(taiSelectButton);

    engine::ui::Text* status = text("Bộ ba đồng nhất", 20);
    status->setTag(kTagStatus);
    status->setColor(kYellow);
    status->setPosition(at(size, 0.5f, 0.7605f));
    frame->addChild(status);
}

// The circles are drawn at random and only fill the strip; they are no round results and must not
// be read as history.
void TaiXiuBoard::fillPlaceholderResults(engine::ui::ListView* strip) {
    for (int i = 0; i < kPlaceholderResults; ++i) {
        const bool xiu = engine::Random::intBetween(0, 100) >= 50;
        strip->pushBackCustomItem(engine::ui::ImageView::create(xiu ? "tx_results_xiu.png" : "tx_results_tai.png",
                                                                Widget::TextureResType::Plist));
    }
    strip->doLayout();
}

// Needs mainPanel, whose position it copies. The panel waits hidden beneath the main one until
// openBettingBoard slides it out.
void TaiXiuBoard::drawBoardForBetting() {
    bettingPanel = panelImage(kBettingWidth, kBettingHeight, kTagBettingPanel);
    bettingPanel->setScale(drawingScale());
    bettingPanel->setPosition(mainPanel->getPosition());
    bettingPanel->setVisible(false);
    addChild(bettingPanel, 1);

    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("button_square_red.png");
    engine::ui::EditBox* amountBox = engine::ui::EditBox::create(background->getContentSize(), background);
    amountBox->setContentSize(engine::Size(250, 55));
    amountBox->setFontColor(engine::Color3B(255, 255, 255));
    amountBox->setFontSize(26);
    amountBox->setInputMode(engine::ui::EditBox::InputMode::Numeric);
    amountBox->setTag(kTagAmountBox);
    amountBox->setPosition(engine::Vec2(kBettingWidth / 2, kBettingHeight / 2));
    engine::ui::Text* amountText = text("0", 30);
    amountText->setTag(kTagAmountText);
    // The amount is a separate text laid over the edit box; giving it the box's whole area keeps
    // its centred digits in the middle of the box.
    amountText->setTextAreaSize(amountBox->getContentSize());
    amountText->setPosition(at(amountBox->getContentSize(), 0.5f, 0.5f));
    amountBox->addChild(amountText);
    bettingPanel->addChild(amountBox);

    const char* titles[8] = {"xxx", "xxx", "xxx", "xxx", "xxx", "1/4", "1/2", "All"};
    const float y = amountBox->getPosition().y - amountBox->getContentSize().height * 5 / 4;
    // Titles and kQuickBetTags are matched by index, so the two lists must keep the same order and
    // the tags must number at least eight.
    for (int i = 0; i < 8; ++i) {
        engine::ui::Button* quick =
            squareButton("button_square_cyan.png", "button_square_cyan_tap.png", "button_square_cyan_disabled.png",
                         engine::Size(kBettingWidth / 9, 40), titles[i], kQuickBetTags[i]);
        quick->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        // Eight buttons of 1/9 of the width and nine gaps of 1/81 fill the panel exactly: 8 *
        // 73.33 + 9 * 8.15 = 660. Button 1 thus starts at 73.33 + 2 * 8.15 = 89.63. Another number
        // of buttons needs new divisors.
        quick->setPosition(engine::Vec2(i * kBettingWidth / 9 + (i + 1) * kBettingWidth / 81, y));
        bettingPanel->addChild(quick);
    }

    const engine::Size buttonSize(120, 45);
    betButton = squareButton("button_square_blue.png", "button_square_blue_tap.png", "button_square_blue_disabled.png",
                             buttonSize, "Cược", kTagBet);
    betButton->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    // The two buttons face each other across the middle: this one ends at 330 - 30 = 300, the
    // cancel button starts at 330 + 30 = 360, a gap of 60.
    betButton->setPosition(engine::Vec2(kBettingWidth / 2 - buttonSize.width / 4, buttonSize.height * 3 / 4));
    bettingPanel->addChild(betButton);
    cancelBetButton = squareButton("tx_button_xoa.png", "tx_button_xoa_tab.png", "tx_button_xoa_disable.png",
                                   buttonSize, "Huỷ", kTagCancelBet);
    cancelBetButton->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    cancelBetButton->setPosition(engine::Vec2(kBettingWidth / 2 + buttonSize.width / 4, betButton->getPosition().y));
    bettingPanel->addChild(cancelBetButton);
}

void TaiXiuBoard::drawBoardChat() {
    chatPanel = panelImage(kChatWidth, kChatHeight, kTagChatPanel);
    chatPanel->setScale(std::min(getScaleX(), getScaleY()));
    // The centre is 266.67 + 35 = 301.67 right of the middle. At scale 1 the chat's left edge is
    // at about 142, and the main panel's right edge, once openChatBoard has moved it 182 left, at
    // 158. The small overlap is why the chat has the highest z-order.
    chatPanel->setPosition(
        engine::Vec2(getContentSize().width / 2 + kChatWidth * 5 / 6 + 35, getContentSize().height / 2));
    addChild(chatPanel, 3);

    engine::ui::Button* close = closeButton();
    close->setPosition(at(chatPanel->getContentSize(), 0.9986f, 0.9957f));
    close->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { onChatCloseTouch(sender, type); });
    chatPanel->addChild(close);

    engine::ui::Text* title = engine::ui::Text::create("CHAT", LanguageHelper::getInstance()->getFontBold(), 40);
    title->setColor(kChatNameColour);
    title->setPosition(engine::Vec2(kChatWidth / 2, kChatHeight - title->getContentSize().height * 3 / 4));
    chatPanel->addChild(title);

    const engine::Size fieldFrame = frameSize(TexturePacker::Login_res::et_username);
    // The field's height sets the whole input row: the send button takes it over and the list
    // starts on top of it. It comes from a login frame, which loadResource adds to the cache.
    const engine::Size fieldSize(kChatWidth * 4 / 5, fieldFrame.height * 3 / 4);
    chatEditBox = engine::ui::EditBox::create(
        fieldSize, engine::Scale9Sprite::createWithSpriteFrameName(TexturePacker::Login_res::et_username));
    chatEditBox->setFontColor(engine::Color3B(255, 255, 255));
    chatEditBox->setFontSize(20);
    chatEditBox->setPlaceHolder("Nhập CHAT ...");
    chatEditBox->setPlaceholderFontColor(engine::Color3B(255, 255, 255));
    chatEditBox->setPlaceholderFontSize(20);
    chatEditBox->setMaxLength(kChatMaxLength);
    chatEditBox->setInputFlag(engine::ui::EditBox::InputFlag::Sensitive);
    chatEditBox->setInputMode(engine::ui::EditBox::InputMode::SingleLine);
    chatEditBox->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    chatEditBox->setPosition(engine::Vec2(0.0f, fieldSize.height));
    chatPanel->addChild(chatEditBox, 100);

    engine::ui::Button* send =
        squareButton("button_square_red.png", "button_square_red_tap.png", "button_square_red_disabled.png",
                     engine::Size(kChatWidth - fieldSize.width - 4, fieldSize.height), "", kTagChatSend);
    send->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    send->setPosition(engine::Vec2(fieldSize.width + 2, 0.0f));
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("tx_icon_chat.png");
    icon->setScale(0.8f);
    icon->setPosition(at(send->getContentSize(), 0.5f, 0.5f));
    send->addChild(icon);
    send->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { onChatSendTouch(sender, type); });
    chatPanel->addChild(send);

    chatListView = engine::ui::ListView::create();
    chatListView->setDirection(engine::ui::ScrollView::Direction::Vertical);
    chatListView->setBounceEnabled(true);
    // Two and a half field heights are left free: one below for the input row and one and a half
    // above for the title. With a field 40 high the list is 350 high and spans 40 to 390.
    chatListView->setContentSize(engine::Size(kChatWidth - 4, kChatHeight - fieldSize.height * 10 / 4));
    chatListView->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    chatListView->setPosition(engine::Vec2(2.0f, fieldSize.height));
    chatPanel->addChild(chatListView, 100);
    chatListView->jumpToBottom();
}

void TaiXiuBoard::updateNumberUser(int32_t xiu, int32_t tai) {
    xiuUserCountText->setString(Utility::convertGold(xiu, true));
    taiUserCountText->setString(Utility::convertGold(tai, true));
}

// Counts up only when both sides have money. With a 0 on either side, as in (0, 500), both totals
// are set at once, so the two never change in different ways.
void TaiXiuBoard::updateTotalChipWithEffect(int64_t xiu, int64_t tai) {
    if (xiu != 0 && tai != 0) {
        xiuTotalBetText->updateMoneyWithEffect(xiu);
        taiTotalBetText->updateMoneyWithEffect(tai);
    } else {
        updateTotalChipWithNoEffect(xiu, tai);
    }
}

void TaiXiuBoard::updateTotalChipWithNoEffect(int64_t xiu, int64_t tai) {
    xiuTotalBetText->updateMoneyWithNoEffect(xiu);
    taiTotalBetText->updateMoneyWithNoEffect(tai);
}

// Xỉu comes first here, as in the other two-sided setters of the board, while TaiXiuBetSlip's
// answer and noteListed take Tài first. Both amounts have the same type, so the compiler does not
// notice a swap.
void TaiXiuBoard::updateMyBetMoneyWithEffect(int64_t xiu, int64_t tai) {
    updateMyBetMoneyOnWithEffect(kTaiXiuStatus_Xiu, xiu);
    updateMyBetMoneyOnWithEffect(kTaiXiuStatus_Tai, tai);
}

// Changes one side and leaves the other's text alone. Any status but Tài goes to the Xỉu text,
// kTaiXiuStatus_None included, so callers have to pass a real side.
void TaiXiuBoard::updateMyBetMoneyOnWithEffect(TaiXiuStatus side, int64_t amount) {
    (side == kTaiXiuStatus_Tai ? taiMyBetText : xiuMyBetText)->updateMoneyWithEffect(amount);
}

void TaiXiuBoard::updateMyBetMoneyWithNoEffect(int64_t xiu, int64_t tai) {
    xiuMyBetText->updateMoneyWithNoEffect(xiu);
    taiMyBetText->updateMoneyWithNoEffect(tai);
}

// The flag changes before the slide starts, so a second call during it does nothing. Without that
// guard each call would push the panels another 87.5 units apart.
void TaiXiuBoard::openBettingBoard() {
    if (isBettingBoardOpen) return;
    isBettingBoardOpen = true;
    isBettingBoardClosing = false;
    const float d = kMainHeight / 4;
    // A closing still under way ends in a Hide; left running, it would hide the panel just opened
    // again.
    bettingPanel->stopAllActions();
    // The chat's slides skip a hidden betting panel, so its old position may be 182 units off;
    // starting from the main panel's place lines the two up again.
    bettingPanel->setPosition(mainPanel->getPosition());
    bettingPanel->setVisible(true);
    // The main panel goes up 87.5 and the betting panel down 87.5. They end 175 apart, so at scale
    // 1 the lower half of the betting panel's 350 units comes into view.
    mainPanel->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(0, d)));
    bettingPanel->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(0, -d)));
}

void TaiXiuBoard::closeBettingBoard() {
    if (!isBettingBoardOpen) return;
    isBettingBoardOpen = false;
    isBettingBoardClosing = true;
    const float d = kMainHeight / 4;
    mainPanel->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(0, -d)));
    // Hide is sequenced after the move, so the panel slides back under the main one before it
    // disappears. Until then it still counts as visible.
    bettingPanel->runAction(
        engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, engine::Vec2(0, d)), engine::Hide::create()));
}

// The main panel makes room by moving left by 320 * 3 / 5 - 10 = 182, and closeChatBoard moves it
// right by the same amount. The distance is computed in both methods and must stay equal, or the
// panel drifts with every opening and closing.
void TaiXiuBoard::openChatBoard() {
    if (isChatBoardOpen) return;
    isChatBoardOpen = true;
    const float e = kChatWidth * 3 / 5 - 10;
    chatPanel->setVisible(true);
    // Asks for visibility rather than the open flag: a panel still sliding shut has its flag
    // cleared already but has to follow the main panel all the same.
    if (bettingPanel->isVisible()) bettingPanel->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(-e, 0)));
    mainPanel->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(-e, 0)));
    NewChatController::getInstance()->request_GetChatHistory_TaiXiuGame();
}

// The chat panel vanishes at once; only the other panels slide. The controller is told only when
// the chat was really open, because the guard returns first.
void TaiXiuBoard::closeChatBoard() {
    if (!isChatBoardOpen) return;
    isChatBoardOpen = false;
    const float e = kChatWidth * 3 / 5 - 10;
    chatPanel->setVisible(false);
    if (bettingPanel->isVisible()) bettingPanel->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(e, 0)));
    mainPanel->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(e, 0)));
    NewChatController::getInstance()->request_CloseChat_TaiXiuGame();
}

// Replaces all the lines in the box. The objects are only read, neither kept nor released here,
// and no entry may be null. The order must be oldest first: the last entry ends at the bottom, and
// when there are more than kChatLines it is the first ones that drop out.
void TaiXiuBoard::addListChatHistory(std::vector<ChatBoxInfoObj*> lines) {
    chatListView->removeAllItems();
    for (const ChatBoxInfoObj* line : lines) addChatContent(line->getUser(), line->getMsg());
}

void TaiXiuBoard::addChatContent(const std::string& user, const std::string& message) {
    engine::ui::RichText* line = engine::ui::RichText::create();
    // Stops the element from sizing itself to its text, so the fixed width set next makes long
    // messages wrap.
    line->ignoreContentAdaptWithSize(false);
    line->setContentSize(engine::Size(kChatWidth, 100));
    line->pushBackElement(engine::ui::RichElementText::create(1, kChatNameColour, 255, user + ": ", kBold, 20));
    line->pushBackElement(
        engine::ui::RichElementText::create(2, engine::Color3B(255, 255, 255), 255, message, kItalic, 20));
    // The height of 100 is provisional. Only after formatting is the wrapped text's height known,
    // and the next line takes it over, so the order of the two cannot be changed.
    line->formatText();
    line->setContentSize(engine::Size(line->getContentSize().width, line->getTextSize().height));
    chatListView->pushBackCustomItem(line);
    // The box keeps a tail of lines, so a long-lived room does not grow it without end.
    if (chatListView->getItems().size() > static_cast<size_t>(WireList::kChatLines)) chatListView->removeItem(0);
    // Comes after the trimming, so the jump goes by the final list and the newest line is in view.
    chatListView->jumpToBottom();
}

void TaiXiuBoard::updateSessionText(const std::string& session) {
    sessionText->setString(LanguageHelper::getInstance()->getString("Tài Xỉu Phiên") + " : " + session);
    // The font conversion works on the text control itself, so it follows setString; the button
    // titles are handled in the same order.
    LanguageHelper::getInstance()->convertUITextKhmer(sessionText);
}

void TaiXiuBoard::updateSelectText() {
    const std::string title = " " + LanguageHelper::getInstance()->getString("Tài Xỉu Chọn");
    for (engine::ui::Button* button : {xiuSelectButton, taiSelectButton}) {
        button->setTitleText(title);
        LanguageHelper::getInstance()->convertButtonKhmer(button);
    }
}

// Covers only the betting panel's two buttons. A change of language also needs updateSelectText
// for the select buttons and updateSessionText for the session line.
void TaiXiuBoard::updateLanguage() {
    const LanguageHelper* language = LanguageHelper::getInstance();
    betButton->setTitleText(language->getString("Tài Xỉu Cược"));
    language->convertButtonKhmer(betButton);
    cancelBetButton->setTitleText(language->getString("Tài Xỉu Xóa Cược"));
    language->convertButtonKhmer(cancelBetButton);
}

// Back to no side chosen: both buttons shown, touchable and dimmed. It is also what undoes the
// hiding done by either disableBtnSelect.
void TaiXiuBoard::resetBtnSelect() {
    for (engine::ui::Button* button : {xiuSelectButton, taiSelectButton}) {
        button->setVisible(true);
        button->setEnabled(true);
        button->setOpacity(kDimmedSelect);
    }
}

// Changes only the opacity for Tài and Xỉu, so a button hidden before stays hidden;
// kTaiXiuStatus_None brings both back through resetBtnSelect. Any other value changes nothing.
void TaiXiuBoard::selectBtn(int status) {
    if (status == kTaiXiuStatus_Tai) {
        taiSelectButton->setOpacity(255);
        xiuSelectButton->setOpacity(kDimmedSelect);
    } else if (status == kTaiXiuStatus_Xiu) {
        xiuSelectButton->setOpacity(255);
        taiSelectButton->setOpacity(kDimmedSelect);
    } else if (status == kTaiXiuStatus_None) {
        resetBtnSelect();
    }
}

// Takes both buttons off the screen by hiding them; their enabled state and opacity stay as they
// were.
void TaiXiuBoard::disableBtnSelect() {
    xiuSelectButton->setVisible(false);
    taiSelectButton->setVisible(false);
}

// The status names the side that stays: with Tài the Xỉu button is hidden, and the other way
// round. With kTaiXiuStatus_None neither is.
void TaiXiuBoard::disableBtnSelect(int status) {
    if (status == kTaiXiuStatus_Tai) xiuSelectButton->setVisible(false);
    if (status == kTaiXiuStatus_Xiu) taiSelectButton->setVisible(false);
}

// Prepares the looping title action without running it. Frames missing from the cache are left
// out; with all four, one pass takes 4 * 0.25 = 1 second.
void TaiXiuBoard::animateGameTitle() {
    engine::Animation* animation = engine::Animation::create();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int i = 1; i <= 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "tx_tengame_0%d.png", i);
        engine::SpriteFrame* frame = cache->getSpriteFrameByName(name);
        if (frame != nullptr) animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(0.25f);
    // One pass is enough here, as RepeatForever does the repeating.
    animation->setLoops(1);
    if (titleAnimation != nullptr) titleAnimation->release();
    titleAnimation = engine::RepeatForever::create(engine::Animate::create(animation));
    // Created autoreleased, the action would be gone before anyone ran it without this retain. The
    // release above balances it when the method runs again, the destructor at the end.
    titleAnimation->retain();
}

// Reacts to every phase of a touch, so the chat closes as soon as the finger goes down; the later
// phases of the same touch end at the guard in closeChatBoard.
void TaiXiuBoard::onChatCloseTouch(engine::Ref* /*sender*/, Widget::TouchEventType /*type*/) { closeChatBoard(); }

// Sends once per touch, when the finger is lifted on the button, and ignores an empty field. The
// line is not added to the list here; that takes a call of addChatContent or addListChatHistory.
void TaiXiuBoard::onChatSendTouch(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::Ended) return;
    const std::string line = chatEditBox->getText();
    if (line.empty()) return;
    const PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    // Without player data the line still goes out, under an empty user name.
    NewChatController::getInstance()->request_ChatInfo_TaiXiuGame(me != nullptr ? me->getUserName() : "", line);
    chatEditBox->setText("");
}
