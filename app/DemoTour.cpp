#include "DemoTour.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "games/NewBoardListScene.h"
#include "games/UILayoutRoomRow.h"
#include "games/tienlen/CardsetTLMN.h"
#include "games/tienlen/NewGameTienLenScene.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/SceneBase.h"
#include "scenes/lobby/NewLoginScene.h"

namespace {

constexpr const char* kScheduleKey = "DemoTour";

engine::Rect screenRect() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height);
}

// A node with an area that lies wholly outside the screen (a closed slide-in panel, say).
bool isOffScreen(const engine::Node* node, const engine::Rect& screen) {
    const engine::Size& size = node->getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    const engine::Vec2 corners[] = {node->convertToWorldSpace(engine::Vec2(0, 0)),
                                    node->convertToWorldSpace(engine::Vec2(size.width, 0)),
                                    node->convertToWorldSpace(engine::Vec2(0, size.height)),
                                    node->convertToWorldSpace(engine::Vec2(size.width, size.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const engine::Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return maxX <= screen.getMinX() || minX >= screen.getMaxX() || maxY <= screen.getMinY() ||
           minY >= screen.getMaxY();
}

// The engine's dump, one line per node in the same depth-first order as the tree, keeping the
// lines of what a player can see: hidden subtrees and areas off the screen are left out.
void keepVisibleLines(const engine::Node* node, std::istream& lines, const engine::Rect& screen, bool shown,
                      std::string& out) {
    std::string line;
    std::getline(lines, line);
    const bool visible = shown && node->isVisible() && !isOffScreen(node, screen);
    if (visible) out += line + "\n";
    for (const engine::Node* child : node->getChildren()) keepVisibleLines(child, lines, screen, visible, out);
}

std::string visibleDump(const engine::Node* root) {
    std::istringstream lines(engine::SceneDump::dump(root));
    std::string out;
    keepVisibleLines(root, lines, screenRect(), true, out);
    return out;
}

SceneBase* runningScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* screen = dynamic_cast<SceneBase*>(child)) return screen;
    }
    return nullptr;
}

}  // namespace

DemoTour::~DemoTour() { engine::Director::getInstance()->getScheduler()->unschedule(kScheduleKey, this); }

void DemoTour::giveTouredPicturesTheirSizes() {
    const std::pair<const char*, engine::Size> pictures[] = {
        // The log-in screen.
        {"bg_login.png", {960, 540}}, {"title.png", {300, 60}}, {"et_username.png", {360, 60}},
        {"et_pass.png", {240, 50}}, {"btn_login.png", {100, 50}}, {"btn_guest_normal.png", {200, 70}},
        {"btn_fb_normal.png", {200, 70}}, {"btn_help_normal.png", {60, 60}}, {"logo_login.png", {300, 200}},
        // The lobby's game icons and the room list.
        {"bg_main.png", {1280, 720}}, {"header_left.png", {400, 80}}, {"ic_game_tlmn.png", {200, 200}},
        {"bg_boardlist.png", {1280, 720}}, {"panel_list_room.png", {780, 400}},
        {"bg_list_room_private.png", {220, 150}}, {"menuicon_back.png", {60, 50}},
        // The table: seats, bottom bar, buttons and cards.
        {"frame_circle.png", {100, 100}}, {"botBG.png", {1280, 70}}, {"button_square_green.png", {179, 59}},
        {"button_square_blue.png", {179, 57}}, {"cardback_green.png", {83, 112}}, {"BG_card.png", {83, 112}},
        {"BG_card_dim.png", {83, 112}}};
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const auto& [name, size] : pictures) cache->registerFrame(name, size);
}

void DemoTour::start() {
    say("the demo tour: splash screen, guest log-in, lobby, a hand of Tiến Lên");
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { onFrame(dt); }, this, 0.0f, false,
                                                              kScheduleKey);
}

void DemoTour::onFrame(float dt) {
    clock_ += dt;
    SceneBase* screen = runningScreen();
    const std::string name = screen != nullptr ? screen->getTypeName() : std::string("(none)");
    if (name != screen_) noteScreen(name);
    const float shownFor = clock_ - screenSince_;
    if (!described_ && shownFor >= kSettleSeconds) describeScreen();
    if (!described_) return;
    if (screen_ == "NewLoginScene" && !guestTapped_) tapGuestButton();
    if (screen_ == "NewMainScene" && !gameTapped_ && shownFor >= kSettleSeconds + kLobbySeconds) tapTourGame();
    if (screen_ == "NewBoardListScene" && !roomTapped_) tapFirstRoom();
    if (screen_ == "NewGameTienLenScene") playAtTable();
    if (handStep_ == HandStep::Done && clock_ - handStepSince_ >= kSettleSeconds && !over_) {
        say("the tour is over");
        over_ = true;
    }
}

void DemoTour::noteScreen(const std::string& screen) {
    screen_ = screen;
    screenSince_ = clock_;
    described_ = false;
    say("screen: " + screen);
}

void DemoTour::describeScreen() {
    described_ = true;
    say("on the screen (" + screen_ + "):");
    std::fputs(visibleDump(engine::Director::getInstance()->getRunningScene()).c_str(), out_);
    auto* lobby = dynamic_cast<NewMainScene*>(runningScreen());
    if (lobby == nullptr) return;
    const size_t pages = lobby->getPageView()->getPages().size();
    size_t games = 0;
    for (engine::ui::Widget* page : lobby->getPageView()->getPages()) games += page->getChildrenCount();
    say("lobby reached: " + std::to_string(games) + " games on " + std::to_string(pages) + " pages");
    lobbyDescribed_ = true;
}

void DemoTour::tapGuestButton() {
    guestTapped_ = true;
    auto* login = dynamic_cast<NewLoginScene*>(runningScreen());
    engine::Node* guest =
        login != nullptr ? login->getBackground()->getChildByTag(NewLoginScene::kTagButtonGuest) : nullptr;
    if (guest == nullptr) {
        say("the log-in screen has no guest button; nothing to tap");
        return;
    }
    say("tapping the guest log-in button");
    if (!engine::TouchInjector::tap(guest)) say("the tap reached no button");
}

void DemoTour::tapTourGame() {
    gameTapped_ = true;
    auto* lobby = dynamic_cast<NewMainScene*>(runningScreen());
    engine::Node* icon = nullptr;
    if (lobby != nullptr && !lobby->getPageView()->getPages().empty()) {
        icon = lobby->getPageView()->getPages().front()->getChildByTag(kTourGame);
    }
    tap(icon, "the game " + Utility::getGameName_NEW(kTourGame));
}

void DemoTour::tapFirstRoom() {
    roomTapped_ = true;
    auto* rooms = dynamic_cast<NewBoardListScene*>(runningScreen());
    engine::Node* cell = nullptr;
    if (rooms != nullptr && !rooms->getListRoom()->getItems().empty()) {
        auto* row = dynamic_cast<UILayoutRoomRow*>(rooms->getListRoom()->getItems().at(0));
        if (row != nullptr && !row->getListCell().empty()) cell = row->getListCell().at(0);
    }
    tap(cell, "the first room");
}

// One step a frame: wait for the deal and the turn, raise the lowest card and
// play it, wait for the others, pass, and wait until the result has gone and the table waits.
void DemoTour::playAtTable() {
    auto* table = dynamic_cast<NewGameTienLenScene*>(runningScreen());
    if (table == nullptr) return;
    const bool myTurn = table->getPlayButton()->isVisible() && table->getSkipButton()->isVisible();
    const float stepFor = clock_ - handStepSince_;
    const int status = NewGameCoreController::getInstance()->getStatusGame();
    switch (handStep_) {
        case HandStep::Deal:
            if (!myTurn) break;
            say("dealt " + std::to_string(table->getCardset()->getCountCard()) + " cards; the tour's turn");
            tapLowestCard(table->getCardset());
            nextHandStep(HandStep::Play);
            break;
        case HandStep::Play:
            if (stepFor < kTapSeconds) break;
            tap(table->getPlayButton(), "Play");
            nextHandStep(HandStep::OthersPlay);
            break;
        case HandStep::OthersPlay:
            // The play confirmed (the card left the hand) and the round around the table done.
            if (table->getCardset()->getCountCard() < NewGameTienLenScene::kCards && myTurn) {
                nextHandStep(HandStep::Skip);
            }
            break;
        case HandStep::Skip:
            if (stepFor < kTapSeconds) break;
            say("cards on the board: " + std::to_string(table->getBoard()->getChildrenCount()));
            tap(table->getSkipButton(), "Skip");
            nextHandStep(HandStep::Result);
            break;
        case HandStep::Result:
            if (status != NewGameCoreController::kStatusShowingResult) break;
            say("the hand is over; the result is shown");
            nextHandStep(HandStep::NextHand);
            break;
        case HandStep::NextHand:
            if (status != NewGameCoreController::kStatusIdle) break;
            say("the table waits for the next hand");
            nextHandStep(HandStep::Done);
            break;
        case HandStep::Done:
            break;
    }
}

void DemoTour::nextHandStep(HandStep step) {
    handStep_ = step;
    handStepSince_ = clock_;
}

void DemoTour::tap(engine::Node* target, const std::string& what) {
    if (target == nullptr) {
        say("nothing to tap for " + what);
        return;
    }
    say("tapping " + what);
    if (!engine::TouchInjector::tap(target)) say("the tap reached no button");
}

// On the part of the card that the next one leaves uncovered.
void DemoTour::tapLowestCard(CardsetTLMN* hand) {
    if (hand->getCardAt(0) == nullptr) {
        say("nothing to tap for the lowest card");
        return;
    }
    say("tapping the lowest card");
    if (!engine::TouchInjector::tap(hand->convertToWorldSpace(hand->slotPosition(0)))) say("the tap reached no card");
}

void DemoTour::say(const std::string& line) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%6.2f s] ", static_cast<double>(clock_));
    std::fputs((std::string(stamp) + line + "\n").c_str(), out_);
    std::fflush(out_);
}
