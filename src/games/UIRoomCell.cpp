/*
 * Shows one room group of a lobby list as a tappable tile and asks to join it when tapped.
 * Creation builds only the background, which gives the tile its size and holds the content; each
 * call of setData then clears that content and lays out three centred lines, stake at the top,
 * players in the middle and rooms at the bottom. The record kept by setData is what a later tap
 * reads. A finished tap must get the join lock from the enclosing list before the controller sends
 * the request.
 */
#include "games/UIRoomCell.h"

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/RoomObj.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "games/NewBoardListScene.h"
#include "games/New_boardlist_scene_res.h"
#include "ui/New_icon_money_res.h"

using TexturePacker::New_boardlist_scene_res;
using TexturePacker::New_icon_money_res;

namespace {

constexpr uint8_t kPressedOpacity = 150;
const engine::Color4B kGoldBet(255, 192, 0, 255);

engine::Label* numberLabel(const std::string& text, float size, const engine::Color4B& outline) {
    engine::Label* label = engine::Label::createWithTTF(text, LanguageHelper::getInstance()->getFontNumberBold(), size);
    label->enableOutline(outline, 1);
    return label;
}

// With the origin at the lower left corner, a line's y is the bottom edge of its nodes, not their
// middle.
void bottomLeft(std::initializer_list<engine::Node*> nodes) {
    for (engine::Node* node : nodes) node->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
}

}  // namespace

UIRoomCell* UIRoomCell::create() {
    auto* cell = new UIRoomCell();
    return engine::finishCreate(cell, cell->init());
}

UIRoomCell::~UIRoomCell() = default;

bool UIRoomCell::init() {
    if (!engine::ui::Layout::init()) return false;
    bgCell = engine::Scale9Sprite::createWithSpriteFrameName(New_boardlist_scene_res::bg_list_room_private);
    bgCell->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    setTouchEnabled(true);
    setSwallowTouches(true);
    const engine::Size size = bgCell->getContentSize();
    // setData and addLine measure from this size, so it has to be set before any data arrives.
    setContentSize(size);
    bgCell->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(bgCell);
    addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onTouchEvent(sender, type); });
    return true;
}

// Takes ownership of the record, so the caller must not delete it. Null leaves a bare background,
// and taps then join nothing.
void UIRoomCell::setData(RoomObj* shown) {
    New_icon_money_res::addSpriteFramesToCache();
    room.reset(shown);
    bgCell->removeAllChildrenWithCleanup(true);
    if (shown == nullptr) return;

    const bool chips = shown->getMoneyType() == PAID_MONEY;
    const float height = getContentSize().height;
    engine::Sprite* moneyIcon = engine::Sprite::createWithSpriteFrameName(chips ? New_icon_money_res::icon_chip_new
                                                                                : New_icon_money_res::icon_gold_new);
    moneyIcon->setScale(0.6f);
    moneyIcon->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    engine::Label* bet = numberLabel(Utility::convertGold(shown->getMoney(), true), 26, engine::Color4B::BLACK);
    bet->setTextColor(chips ? engine::Color4B::WHITE : kGoldBet);
    bet->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // The icon is anchored at half height, so a 40 high icon has its centre 30 below the top edge
    // and a gap of 10 above it.
    addLine(moneyIcon, bet, height - moneyIcon->getBoundingBox().size.height * 3 / 4);

    engine::Sprite* roomIcon = New_boardlist_scene_res::createBoardlist_icon_roomSprite();
    const float roomIconHeight = roomIcon->getContentSize().height;
    engine::Label* rooms = numberLabel(std::to_string(shown->getTotalRoom()), 24, engine::Color4B::YELLOW);
    bottomLeft({roomIcon, rooms});
    addLine(roomIcon, rooms, roomIconHeight * 2 / 3);
    roomIcon->setPositionY(roomIcon->getPositionY() + roomIconHeight / 4);

    engine::Sprite* playerIcon = New_boardlist_scene_res::createBoardlist_icon_onlineSprite();
    const float playerIconHeight = playerIcon->getContentSize().height;
    engine::Label* players = numberLabel(std::to_string(shown->getTotalUser()), 24, engine::Color4B::YELLOW);
    bottomLeft({playerIcon, players});
    // Builds on the room icon's already raised position. With both icons 48 high, the room icon
    // moves from 32 to 44, and this line lands at 44 + 54 + 32 = 130.
    addLine(playerIcon, players, roomIcon->getPositionY() + roomIconHeight * 9 / 8 + playerIconHeight * 2 / 3);
    playerIcon->setPositionY(playerIcon->getPositionY() + playerIconHeight / 4);
}

// Centres icon and text as one block, with a quarter of the icon's width as the gap. In a 200 wide
// cell, a 40 wide icon and 70 wide text start at 40 and 90 and end at 160. Both nodes need a left
// anchor, and the icon its final scale, before the call.
void UIRoomCell::addLine(engine::Node* icon, engine::Node* text, float y) {
    const float iconWidth = icon->getBoundingBox().size.width;
    const float iconX = (getContentSize().width - (iconWidth * 5 / 4 + text->getContentSize().width)) / 2;
    icon->setPosition(engine::Vec2(iconX, y));
    text->setPosition(engine::Vec2(iconX + iconWidth * 5 / 4, y));
    bgCell->addChild(icon);
    bgCell->addChild(text);
}

// The room list this cell shows in holds the one join lock of its cells and play-now button.
bool UIRoomCell::beginJoin() {
    for (engine::Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (auto* list = dynamic_cast<NewBoardListScene*>(node)) return list->beginJoin();
    }
    // Outside such a list there is no lock to take, so the join may go ahead.
    return true;
}

void UIRoomCell::onTouchEvent(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type) {
    switch (type) {
        case TouchEventType::Began:
            engine::Log::write("UIRoomCell::onTouchEvent , BEGAN");
            bgCell->setOpacity(kPressedOpacity);
            break;
        case TouchEventType::Moved:
            engine::Log::write("UIRoomCell::onTouchEvent , MOVED");
            break;
        case TouchEventType::Ended: {
            engine::Log::write("UIRoomCell::onTouchEvent , ENDED");
            bgCell->setOpacity(255);
            NewGameCoreController* controller = NewGameCoreController::currentOrNull("UIRoomCell");
            // beginJoin comes last so that the lock is not taken when there is no room or
            // controller to join with.
            if (room == nullptr || controller == nullptr || !beginJoin()) return;
            controller->setRoomID(room->getRoomId());
            controller->request_JoinRoom(room->getMoneyType(), static_cast<int>(room->getMoney()));
            break;
        }
        case TouchEventType::Canceled:
            // The touch ended elsewhere, so only the pressed look is undone.
            engine::Log::write("UIRoomCell::onTouchEvent , CANCELED");
            bgCell->setOpacity(255);
            break;
    }
}
