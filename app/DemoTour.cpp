#include "DemoTour.h"

#include <algorithm>
#include <sstream>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "games/NewBoardListScene.h"
#include "games/UILayoutRoomRow.h"
#include "games/tienlen/CardsetTLMN.h"
#include "games/tienlen/NewGameTienLenScene.h"
#include "minigames/taixiu/AnimatedCursor.h"
#include "minigames/taixiu/TaiXiuDialog.h"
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
    return maxX <= screen.getMinX() || minX >= screen.getMaxX() || maxY <= screen.getMinY() || minY >= screen.getMaxY();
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

void DemoTour::start() {
    say("the demo tour: splash screen, guest log-in, lobby, one Tài Xỉu round, a hand of Tiến Lên");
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
    if (lobbyDescribed_ && !roundShown_) followTaiXiu();
    if (screen_ == "NewMainScene" && roundShown_ && !gameTapped_) leaveTaiXiuForTheGame();
    if (screen_ == "NewBoardListScene" && !roomTapped_) tapFirstRoom();
    if (screen_ == "NewGameTienLenScene") playAtTable();
    if (handStep_ == HandStep::Done && clock_ - handStepSince_ >= kSettleSeconds && !over_) {
        say("the tour is over");
        over_ = true;
    }
}

// Opens the window from the floating button, then names each stage of the next round until its
// result.
void DemoTour::followTaiXiu() {
    if (!taiXiuTapped_) {
        taiXiuTapped_ = true;
        taiXiuSince_ = clock_;
        say("tapping the floating Tài Xỉu button");
        if (!engine::TouchInjector::tap(AnimatedCursor::getInstance()->get_Cursor())) say("the tap reached no button");
        return;
    }
    if (roundShown_) return;
    TaiXiuDialog* window = TaiXiuDialog::getInstance();
    const int state = window->getBoardState();
    // The round under way when the window opens is let go: the tour shows one from its betting on.
    if (state == kTXBoardState_Betting) bettingSeen_ = true;
    if (bettingSeen_ && state != taiXiuState_) {
        taiXiuState_ = state;
        if (state == kTXBoardState_Betting) say("Tài Xỉu: betting, " + std::to_string(window->getCountdown()) + " s");
        if (state == kTXBoardState_WaitingResult) say("Tài Xỉu: betting closed, waiting for the result");
        if (state == kTXBoardState_Rolling) say("Tài Xỉu: the dice roll");
        if (state == kTXBoardState_Result) {
            const int* dice = window->getFinalDice();
            const bool tai = window->getCurTaiXiuResult() == kTaiXiuResult_Tai;
            say("Tài Xỉu: result " + std::to_string(dice[0] + dice[1] + dice[2]) + (tai ? " (Tài)" : " (Xỉu)"));
            roundShown_ = true;
            taiXiuSince_ = clock_;
        }
    }
    if (!roundShown_ && clock_ - taiXiuSince_ >= kRoundSeconds) {
        say("Tài Xỉu: no round reached its result");
        roundShown_ = true;
        taiXiuSince_ = clock_;
    }
}

// The window closes back into its button before the tour taps a game beneath it.
void DemoTour::leaveTaiXiuForTheGame() {
    const float since = clock_ - taiXiuSince_;
    if (!windowClosed_ && since >= kLobbySeconds) {
        windowClosed_ = true;
        say("closing the Tài Xỉu window");
        TaiXiuDialog::getInstance()->closeTXDialog();
    }
    if (windowClosed_ && since >= kLobbySeconds + kWindowCloseSeconds) tapTourGame();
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
