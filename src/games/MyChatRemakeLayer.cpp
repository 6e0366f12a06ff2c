/*
 * Builds a chat panel once in init, then shows and hides the same nodes for as long as it lives.
 * displayAction parks the background and header below the bottom edge, slides both up and opens
 * the emoticon tab; disAppearAction hides the layer and turns its touch handling off. Typed text,
 * a quick phrase and a chosen emoticon all go through sendChat, which looks up the room controller
 * at that moment instead of keeping a pointer. In init the header must exist before anything is
 * placed in it, and createButton runs last because it moves the arrow and hangs its buttons on the
 * header.
 */
#include "games/MyChatRemakeLayer.h"

#include <cmath>
#include <cstdio>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/SharedUse.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/MoveTo.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableViewCell.h"
#include "games/MyNewGridViewEmoticon.h"
#include "games/MyQuickChatLayer.h"
#include "games/NewGameBoardScene.h"
#include "ui/UIEditTableView.h"

namespace {

constexpr const char* kTapSound = "Sound/general/button_tap.mp3";
constexpr const char* kArrowImage = "Chat/icon_muiten.png";
constexpr const char* kChatTexture = "Chat/Chat.png";
// The name under which the live panels share the chat textures.
constexpr const char* kTextureUse = "MyChatRemakeLayer textures";
constexpr float kBackgroundWidth = 960.0f;
const engine::Size kSendSize(120.0f, 50.0f);
const engine::Size kEditBoxSize(679.0f, 53.0f);
constexpr float kEditFontSize = 24.0f;
constexpr float kSendFontSize = 20.0f;
constexpr int kDimAlpha = 155;

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

// The parent's size is read once, here, so the parent needs its final size before the call. A
// later resize of the parent does not move the child.
void addCentred(engine::Node* parent, engine::Node* child) {
    const engine::Size size = parent->getContentSize();
    child->setPosition(size.width / 2, size.height / 2);
    parent->addChild(child);
}

}  // namespace

MyChatRemakeLayer* MyChatRemakeLayer::create() {
    auto* panel = new MyChatRemakeLayer();
    return engine::finishCreate(panel, panel->init());
}

MyChatRemakeLayer::~MyChatRemakeLayer() {
    // Detaches the arrow and the other children before their textures are dropped from the cache
    // below.
    removeAllChildren();
    // A table that replaces another builds its panel before the old one goes.
    if (usesTextures_ && SharedUse::release(kTextureUse)) {
        engine::TextureCache::getInstance()->removeTextureForKey(kChatTexture);
        engine::TextureCache::getInstance()->removeTextureForKey(kArrowImage);
    }
}

bool MyChatRemakeLayer::init() {
    if (!Layer::init()) return false;
    SharedUse::acquire(kTextureUse);
    // Set right after acquire so that the destructor gives back exactly what was taken. If
    // Layer::init fails, the flag stays false and the destructor skips release, leaving the count
    // of the other panels alone.
    usesTextures_ = true;
    createEventListener();
    setIgnoreAnchorPointForPosition(false);
    const engine::Size screen = visibleSize();
    const float ratio = Utility::getHeightRatio();

    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), screen.width, screen.height));

    background_ = engine::Scale9Sprite::createWithSpriteFrameName("chatback_layer1.png");
    // A little over half the screen: with a height of 640 and a ratio of 1 this gives 320 + 50 =
    // 370. The history table, the tab area and the slide distance all follow from this height.
    background_->setPreferredSize(engine::Size(kBackgroundWidth, screen.height / 2 + 50 * ratio));
    headerBar_ = engine::Sprite::createWithSpriteFrameName("chatback_layer2.png");
    // Reads the sizes of both nodes, so it has to come after the preferred size is set and the
    // header bar exists.
    placeBelowScreen();
    addChild(background_);
    addChild(headerBar_);
    arrow_ = engine::Sprite::create(kArrowImage);
    // The x here is provisional: createButton moves the arrow to the emoticon tab once that button
    // has a position.
    arrow_->setPosition(30.0f, headerBar_->getContentSize().height / 2 - 1);
    headerBar_->addChild(arrow_);

    LanguageHelper* language = LanguageHelper::getInstance();
    editBox_ = engine::ui::EditBox::create(engine::Size(kEditBoxSize.width, kEditBoxSize.height * ratio), "textbox.png",
                                           engine::ui::Widget::TextureResType::Plist);
    editBox_->setFont(language->getFontNormal(), kEditFontSize);
    editBox_->setFontColor(engine::Color3B::BLACK);
    editBox_->setMaxLength(kMaxChatLength);
    editBox_->setInputMode(engine::ui::EditBox::InputMode::SingleLine);
    editBox_->setInputFlag(engine::ui::EditBox::InputFlag::InitialCapsSentence);
    editBox_->setReturnType(engine::ui::EditBox::KeyboardReturnType::Done);
    // The delegate methods are empty, so closing the keyboard with Done sends nothing. The text
    // stays in the box until eventSendChat reads it.
    editBox_->setDelegate(this);
    addCentred(headerBar_, editBox_);

    // The history table fills what the background leaves free, less a gap of 15. With a screen
    // height of 640, a ratio of 1 and a background of 370, the table is 255 high and starts at
    // 385, so it ends exactly at 640. Its y also serves onTouchEnded as the border above which a
    // tap closes the panel.
    const float backgroundHeight = background_->getContentSize().height;
    historyTable_ =
        UIEditTableView::create(this, engine::Size(screen.width, screen.height - backgroundHeight - 15 * ratio));
    historyTable_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    historyTable_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TopDown);
    historyTable_->setDelegate(this);
    historyTable_->setPosition(25.0f, backgroundHeight + 15 * ratio);
    addChild(historyTable_);
    updateChat();

    // The space both tabs share, below the header bar. With a background of 370, a ratio of 1 and
    // a header of 70, say, it is 940 by 280. The height is cut to a whole number, so the int casts
    // for the emoticon grid lose nothing there.
    const engine::Size area(background_->getContentSize().width - 20,
                            std::trunc(backgroundHeight - headerBar_->getContentSize().height - 20 * ratio));
    emoticonGrid_ = MyNewGridViewEmoticon::create(static_cast<int>(area.width), static_cast<int>(area.height));
    emoticonGrid_->setDelegate(this);
    // The grid is positioned by its centre: for an area 280 high and a ratio of 1 its y is 150, so
    // it covers 10 to 290 and leaves 10 free under a header that starts at 300.
    emoticonGrid_->setPosition(area.width / 2, area.height / 2 + 10 * ratio);
    background_->addChild(emoticonGrid_, 100);

    quickChat_ = MyQuickChatLayer::create(area);
    quickChat_->setPosition(0.0f, 10 * ratio);
    // Both tabs lie over the same area, so the quick chat starts hidden and without touches while
    // the emoticon grid is the open tab.
    quickChat_->setVisible(false);
    quickChat_->callbackTouchPhrase = [this](const std::string& text) { onTouchUpQuickChatCell(text); };
    quickChat_->setTouchEventEnable(false);
    background_->addChild(quickChat_, 100);

    createButton();
    return true;
}

void MyChatRemakeLayer::createEventListener() {
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    // onTouchBegan accepts every touch it is given, so together with swallowing this keeps touches
    // on the open panel from reaching listeners that come after it. That is also why
    // disAppearAction has to disable the listener.
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    touchListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

// Every button of the panel reports to the same handler, onTouchUpButton, which tells them apart
// by this tag. A new button therefore needs a tag of its own and a case in that switch.
engine::ui::ControlButton* MyChatRemakeLayer::makeButton(const char* normal, const char* pressed, int tag) {
    engine::ui::ControlButton* button = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName(normal),
        engine::Scale9Sprite::createWithSpriteFrameName(pressed), this, &MyChatRemakeLayer::onTouchUpButton);
    button->setTag(tag);
    return button;
}

void MyChatRemakeLayer::createButton() {
    LanguageHelper* language = LanguageHelper::getInstance();
    const engine::Size header = headerBar_->getContentSize();

    sendButton_ = makeButton("button_square_blue.png", "button_square_blue_tap.png", kTagSend);
    // Must precede addCentred below, which places the title by the button's size at that moment.
    sendButton_->setPreferredSize(kSendSize);
    // 60 is half of the button's width of 120 and 15 is the margin, so the right edge ends 15
    // short of the header's edge. The two tabs take their y from this button, so it is placed
    // first.
    sendButton_->setPosition(header.width - 60 - 15, header.height / 2);
    engine::Label* title =
        engine::Label::createWithTTF(language->getString("Gửi"), language->getFontBold(), kSendFontSize);
    language->convertLabelKhmer(title);
    addCentred(sendButton_, title);
    headerBar_->addChild(sendButton_, 0, kTagSend);

    emoticonTab_ = makeButton("button_square_red.png", "button_square_red_tap.png", kTagEmoticonTab);
    emoticonTab_->setPosition(emoticonTab_->getContentSize().width / 2 + 15, sendButton_->getPositionY());
    addCentred(emoticonTab_, engine::Sprite::createWithSpriteFrameName("button_icon_smiley.png"));
    headerBar_->addChild(emoticonTab_, 0, kTagEmoticonTab);
    arrow_->setPositionX(emoticonTab_->getPositionX());

    quickChatTab_ = makeButton("button_square_red.png", "button_square_red_tap.png", kTagQuickChatTab);
    // Half of each tab's width plus a gap of 10. With both tabs 50 wide, the emoticon tab sits at
    // x 40 and this one at 40 + 25 + 25 + 10 = 100.
    quickChatTab_->setPosition(emoticonTab_->getPositionX() + emoticonTab_->getContentSize().width / 2 +
                                   quickChatTab_->getContentSize().width / 2 + 10,
                               sendButton_->getPositionY());
    addCentred(quickChatTab_, engine::Sprite::createWithSpriteFrameName("button_icon_chat1.png"));
    headerBar_->addChild(quickChatTab_, 0, kTagQuickChatTab);

    engine::ui::ControlButton* close = makeButton("button_square_red.png", "button_square_red.png", kTagClose);
    const engine::Size closeSize = close->getContentSize();
    const engine::Size screen = visibleSize();
    // The close button belongs to the layer, not to the header bar, so it neither slides with the
    // header nor vanishes in disableButton. It sits 10 from the top and right edges of the screen.
    close->setPosition(screen.width - closeSize.width / 2 - 10, screen.height - closeSize.height / 2 - 10);
    addCentred(close, engine::Sprite::createWithSpriteFrameName("button_icon_cross.png"));
    addChild(close, 0, kTagClose);
}

void MyChatRemakeLayer::placeBelowScreen() {
    const engine::Size background = background_->getContentSize();
    // For a background 370 high the centre goes to y -185, which puts its top edge at 0. A header
    // 70 high then gets y -35, so the two top edges line up and the header covers the background's
    // upper strip.
    background_->setPosition(background.width / 2, -background.height / 2);
    headerBar_->setPosition(background_->getPositionX(), background_->getPositionY() + background.height / 2 -
                                                             headerBar_->getContentSize().height / 2);
}

// --- Showing and hiding ---

void MyChatRemakeLayer::displayAction() {
    setVisible(true);
    touchListener_->setEnabled(true);
    historyTable_->setTouchEventEnable(true);
    // A slide still running would go on moving the nodes after they are put back. The header's
    // target below is its current y plus the height, so without this reset a second call while the
    // panel is open would push it one height too far.
    background_->stopAllActions();
    headerBar_->stopAllActions();
    placeBelowScreen();
    // Read at the time of the call, so the shorter background from disableButton slides in
    // correctly too. Both nodes travel this same distance in the same time and so stay together:
    // at 370 the background's centre goes from -185 to 185.
    const float height = background_->getContentSize().height;
    headerBar_->runAction(engine::MoveTo::create(
        kSlideSeconds, engine::Vec2(background_->getPositionX(), headerBar_->getPositionY() + height)));
    background_->runAction(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2(background_->getPositionX(), height / 2)));
    // Each showing opens on the emoticon tab. This call also gives the grid back the touches that
    // disAppearAction took away.
    eventEmoticon();
}

// Hides at once, without a slide back; displayAction puts the nodes below the screen again before
// the next showing. Touches are switched off piece by piece, since the listener, the history table
// and the two tabs each have their own switch.
void MyChatRemakeLayer::disAppearAction() {
    setVisible(false);
    touchListener_->setEnabled(false);
    historyTable_->setTouchEventEnable(false);
    emoticonGrid_->setTouchEventEnable(false);
    quickChat_->setTouchEventEnable(false);
}

void MyChatRemakeLayer::disableButton() {
    headerBar_->setVisible(false);
    // Changes the background alone: with a screen height of 640 and a ratio of 1 it becomes 300
    // high. The history table and both tabs keep the places init gave them, and the background
    // gets its matching position at the next displayAction.
    background_->setPreferredSize(
        engine::Size(kBackgroundWidth, visibleSize().height / 2 - 20 * Utility::getHeightRatio()));
}

void MyChatRemakeLayer::updateChat() {
    historyTable_->reloadData();
    historyTable_->setContentOffset(engine::Vec2(0.0f, 0.0f), false);
}

// --- Tabs and sends ---

void MyChatRemakeLayer::onTouchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f);
    // The cast is unchecked and relies on the handler being attached to nodes, as makeButton does.
    // An unknown tag plays the sound and does nothing else.
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case kTagSend:
            eventSendChat();
            break;
        case kTagEmoticonTab:
            eventEmoticon();
            break;
        case kTagQuickChatTab:
            eventQuickChat();
            break;
        case kTagClose:
            eventCLose();
            break;
        default:
            break;
    }
}

// Visibility and touches are switched together for both tabs, because they overlap and a hidden
// tab must not take the taps meant for the visible one.
void MyChatRemakeLayer::eventEmoticon() {
    emoticonGrid_->setVisible(true);
    emoticonGrid_->setTouchEventEnable(true);
    quickChat_->setVisible(false);
    quickChat_->setTouchEventEnable(false);
    arrow_->setPositionX(emoticonTab_->getPositionX());
}

void MyChatRemakeLayer::eventQuickChat() {
    emoticonGrid_->setVisible(false);
    emoticonGrid_->setTouchEventEnable(false);
    quickChat_->setVisible(true);
    quickChat_->setTouchEventEnable(true);
    // The phrase list is refreshed whenever its tab opens, not when the panel is built.
    quickChat_->updateList();
    arrow_->setPositionX(quickChatTab_->getPositionX());
}

void MyChatRemakeLayer::eventCLose() { disAppearAction(); }

// An empty box sends nothing but still closes the panel. After a send the box is cleared, so the
// next showing starts with an empty line.
void MyChatRemakeLayer::eventSendChat() {
    const std::string text = editBox_->getText();
    if (!text.empty()) {
        sendChat(text);
        editBox_->setText("");
    }
    disAppearAction();
}

void MyChatRemakeLayer::afterChoseEmoticon(int emoticon) {
    char text[32];
    // An emoticon travels as ordinary chat text: number 12 becomes "#Emoticon_12". The prefix has
    // 10 characters and an int at most 11, so with the terminator 22 of the 32 bytes are enough.
    std::snprintf(text, sizeof text, "#Emoticon_%d", emoticon);
    sendChat(text);
    disAppearAction();
}

void MyChatRemakeLayer::onTouchUpQuickChatCell(const std::string& text) {
    sendChat(text);
    disAppearAction();
}

// The room is found from this node at the time of sending, so a changed room controller is picked
// up. With no controller the text is dropped quietly.
void MyChatRemakeLayer::sendChat(const std::string& text) {
    if (NewGameCoreController* room = NewGameBoardScene::roomControllerOf(this)) room->request_Chat(text);
}

// --- Touches ---

bool MyChatRemakeLayer::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Kept for onTouchEnded, which judges by where the touch started and how far it went.
    touchStart_ = touch->getLocation();
    return true;
}

void MyChatRemakeLayer::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    // A touch that began below the history table, on the background or header, never closes the
    // panel, wherever it ends. The world y is compared directly with the table's y inside the
    // layer, which presumes that the layer's lower left corner is at the world origin.
    if (touchStart_.y < historyTable_->getPositionY()) return;
    const engine::Vec2 end = touch->getLocation();
    if (std::fabs(end.x - touchStart_.x) < kTapTravel || std::fabs(end.y - touchStart_.y) < kTapTravel) {
        disAppearAction();
    }
}

// --- The keyboard and the history, which lists nothing ---

void MyChatRemakeLayer::editBoxEditingDidBegin(engine::ui::EditBox* /*box*/) {}
void MyChatRemakeLayer::editBoxEditingDidEnd(engine::ui::EditBox* /*box*/) {}
void MyChatRemakeLayer::editBoxTextChanged(engine::ui::EditBox* /*box*/, const std::string& /*text*/) {}
void MyChatRemakeLayer::editBoxReturn(engine::ui::EditBox* /*box*/) {}

void MyChatRemakeLayer::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}

engine::Size MyChatRemakeLayer::cellSizeForTable(engine::ui::TableView* /*table*/) {
    return engine::Size(visibleSize().width, 50.0f);
}

engine::ui::TableViewCell* MyChatRemakeLayer::tableCellAtIndex(engine::ui::TableView* table, long /*idx*/) {
    if (engine::ui::TableViewCell* reused = table->dequeueCell()) return reused;
    return engine::ui::TableViewCell::create();
}

// With a count of 0 the table has no rows to ask for, so reloadData in updateChat leaves the
// history blank. The row size and cell methods above are there because the table's interface needs
// them.
long MyChatRemakeLayer::numberOfCellsInTableView(engine::ui::TableView* /*table*/) { return 0; }
