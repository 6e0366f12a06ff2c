/*
 * Drives the client through a scripted visit, one small step per frame. A scheduler callback moves
 * the narrator's clock, notices a change of screen, and lets it settle before anything is tapped.
 * Flags then open the stages in order: log-in, Tài Xỉu round, closing its window, lobby legs,
 * game, room, table. Most flags are set as their step is taken, so it happens once, and the waits
 * are differences on the narrator's clock. At the table a small state machine takes over, and its
 * last state ends the tour.
 */
#include "DemoTour.h"

#include "TourLeg.h"
#include "TourShopVisit.h"
#include "TourSlotSpin.h"

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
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

}  // namespace

DemoTour::DemoTour(std::FILE* out) : narrator_(out) {
    // The order here is the order of the visits: each leg must finish before the next starts.
    lobbyLegs_.push_back(std::make_unique<TourShopVisit>());
    lobbyLegs_.push_back(std::make_unique<TourSlotSpin>());
}

// The scheduled callback holds `this`, so it must be gone before the object is. The key and target
// have to match those given in start().
DemoTour::~DemoTour() { engine::Director::getInstance()->getScheduler()->unschedule(kScheduleKey, this); }

void DemoTour::start() {
    narrator_.say(
        "the demo tour: splash screen, guest log-in, lobby, one Tài Xỉu round, the shop, a slot machine spin, "
        "a hand of Tiến Lên");
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { onFrame(dt); }, this, 0.0f, false,
                                                              kScheduleKey);
}

void DemoTour::onFrame(float dt) {
    // Comes first because clock() reads the narrator's clock, and all the waits below are measured
    // on it.
    narrator_.advance(dt);
    SceneBase* screen = TourNarrator::runningScreen();
    const std::string name = screen != nullptr ? screen->getTypeName() : std::string("(none)");
    // Screens are told apart by type name, so one replaced by another of the same type doesn't
    // count as a change.
    if (name != screen_) noteScreen(name);
    const float shownFor = clock() - screenSince_;
    if (!described_ && shownFor >= kSettleSeconds) describeScreen();
    // Holds back every later step, the table's included, until the current screen has stood for a
    // second: one that appears at 12.0 is acted on from 13.0.
    if (!described_) return;
    if (screen_ == "NewLoginScene" && !guestTapped_) tapGuestButton();
    // lobbyDescribed_ stays set once the lobby has been seen, so it says that the lobby was
    // reached, not that it is showing now.
    if (lobbyDescribed_ && !roundShown_) followTaiXiu();
    if (screen_ == "NewMainScene" && roundShown_ && !windowClosed_) closeTaiXiuWindow();
    if (windowClosed_ && !gameTapped_) visitFromTheLobby();
    if (screen_ == "NewBoardListScene" && !roomTapped_) tapFirstRoom();
    if (screen_ == "NewGameTienLenScene") playAtTable();
    // The last step's time is reused to leave a second after the hand, and over_ keeps the closing
    // line from being repeated.
    if (handStep_ == HandStep::Done && clock() - handStepSince_ >= kSettleSeconds && !over_) {
        narrator_.say("the tour is over");
        over_ = true;
    }
}

// Opens the window from the floating button, then names each stage of the next round until its
// result.
void DemoTour::followTaiXiu() {
    if (!taiXiuTapped_) {
        taiXiuTapped_ = true;
        // taiXiuSince_ serves two waits: from this tap it limits the wait for a result, and once
        // the round is settled it is set again to time how long the window stays open.
        taiXiuSince_ = clock();
        narrator_.tap(AnimatedCursor::getInstance()->get_Cursor(), "the floating Tài Xỉu button");
        return;
    }
    if (roundShown_) return;
    TaiXiuDialog* window = TaiXiuDialog::getInstance();
    const int state = window->getBoardState();
    // The round under way when the window opens is let go: the tour shows one from its betting on.
    if (state == kTXBoardState_Betting) bettingSeen_ = true;
    // Comparing with the last state names each stage once, although this runs every frame.
    if (bettingSeen_ && state != taiXiuState_) {
        taiXiuState_ = state;
        if (state == kTXBoardState_Betting)
            narrator_.say("Tài Xỉu: betting, " + std::to_string(window->getCountdown()) + " s");
        if (state == kTXBoardState_WaitingResult) narrator_.say("Tài Xỉu: betting closed, waiting for the result");
        if (state == kTXBoardState_Rolling) narrator_.say("Tài Xỉu: the dice roll");
        if (state == kTXBoardState_Result) {
            const int* dice = window->getFinalDice();
            const bool tai = window->getCurTaiXiuResult() == kTaiXiuResult_Tai;
            narrator_.say("Tài Xỉu: result " + std::to_string(dice[0] + dice[1] + dice[2]) +
                          (tai ? " (Tài)" : " (Xỉu)"));
            roundShown_ = true;
            taiXiuSince_ = clock();
        }
    }
    // Lets the tour go on without a result: if the button was tapped at 10.0, the wait ends at
    // 40.0 and roundShown_ opens the next stage all the same.
    if (!roundShown_ && clock() - taiXiuSince_ >= kRoundSeconds) {
        narrator_.say("Tài Xỉu: no round reached its result");
        roundShown_ = true;
        taiXiuSince_ = clock();
    }
}

// The window closes back into its button before the tour taps anything beneath it.
void DemoTour::closeTaiXiuWindow() {
    if (clock() - taiXiuSince_ < kLobbySeconds) return;
    windowClosed_ = true;
    // A time in the future, which holds the lobby taps back while the window closes. A result at
    // 50.0 closes the window at 52.0 and frees the lobby at 53.5.
    lobbyFreeSince_ = clock() + kWindowCloseSeconds;
    narrator_.say("closing the Tài Xỉu window");
    TaiXiuDialog::getInstance()->closeTXDialog();
}

// Each lobby leg in turn, then the game the tour plays.
void DemoTour::visitFromTheLobby() {
    if (clock() < lobbyFreeSince_) return;
    // A leg that returns false is called again next frame; true moves on to the next one within
    // the same frame. This runs on any screen, since a leg may lead away from the lobby.
    while (nextLeg_ < lobbyLegs_.size()) {
        if (!lobbyLegs_[nextLeg_]->onFrame(narrator_, screen_)) return;
        ++nextLeg_;
    }
    // The legs may end while another screen is still up, so the game waits for the lobby.
    // gameTapped_ then stops further calls.
    if (screen_ == "NewMainScene") tapTourGame();
}

// Clearing described_ is what restarts the settling time, and with it the pause in all taps.
void DemoTour::noteScreen(const std::string& screen) {
    screen_ = screen;
    screenSince_ = clock();
    described_ = false;
    narrator_.say("screen: " + screen);
}

void DemoTour::describeScreen() {
    described_ = true;
    narrator_.say("on the screen (" + screen_ + "):");
    narrator_.printVisibleScene();
    auto* lobby = dynamic_cast<NewMainScene*>(TourNarrator::runningScreen());
    // Screens other than the lobby end here, so only a described lobby lets the Tài Xỉu part
    // begin.
    if (lobby == nullptr) return;
    const size_t pages = lobby->getPageView()->getPages().size();
    size_t games = 0;
    // Each child of a page is counted as one game.
    for (engine::ui::Widget* page : lobby->getPageView()->getPages()) games += page->getChildrenCount();
    narrator_.say("lobby reached: " + std::to_string(games) + " games on " + std::to_string(pages) + " pages");
    lobbyDescribed_ = true;
}

void DemoTour::tapGuestButton() {
    // Set before the search, so a missing button is reported once and not on every frame.
    guestTapped_ = true;
    auto* login = dynamic_cast<NewLoginScene*>(TourNarrator::runningScreen());
    engine::Node* guest =
        login != nullptr ? login->getBackground()->getChildByTag(NewLoginScene::kTagButtonGuest) : nullptr;
    if (guest == nullptr) {
        narrator_.say("the log-in screen has no guest button; nothing to tap");
        return;
    }
    narrator_.tap(guest, "the guest log-in button");
}

void DemoTour::tapTourGame() {
    gameTapped_ = true;
    auto* lobby = dynamic_cast<NewMainScene*>(TourNarrator::runningScreen());
    engine::Node* icon = nullptr;
    if (lobby != nullptr && !lobby->getPageView()->getPages().empty()) {
        // Icons are found by tag, which is the game's number, and only on the first page. If the
        // game isn't there, `icon` stays null.
        icon = lobby->getPageView()->getPages().front()->getChildByTag(kTourGame);
    }
    narrator_.tap(icon, "the game " + Utility::getGameName_NEW(kTourGame));
}

void DemoTour::tapFirstRoom() {
    roomTapped_ = true;
    auto* rooms = dynamic_cast<NewBoardListScene*>(TourNarrator::runningScreen());
    engine::Node* cell = nullptr;
    if (rooms != nullptr && !rooms->getListRoom()->getItems().empty()) {
        auto* row = dynamic_cast<UILayoutRoomRow*>(rooms->getListRoom()->getItems().at(0));
        // A row holds several cells; the first cell of the first row is the room tapped. An empty
        // list or row leaves `cell` null.
        if (row != nullptr && !row->getListCell().empty()) cell = row->getListCell().at(0);
    }
    narrator_.tap(cell, "the first room");
}

// One step a frame: wait for the deal and the turn, raise the lowest card and
// play it, wait for the others, pass, and wait until the result has gone and the table waits.
void DemoTour::playAtTable() {
    auto* table = dynamic_cast<NewGameTienLenScene*>(TourNarrator::runningScreen());
    if (table == nullptr) return;
    // Both buttons have to show before it counts as the tour's turn.
    const bool myTurn = table->getPlayButton()->isVisible() && table->getSkipButton()->isVisible();
    const float stepFor = clock() - handStepSince_;
    const int status = NewGameCoreController::getInstance()->getStatusGame();
    // Deal, OthersPlay, Result and NextHand wait for the table's state, Play and Skip for time to
    // pass. A step that isn't ready breaks out and is tried again next frame.
    switch (handStep_) {
        case HandStep::Deal:
            if (!myTurn) break;
            narrator_.say("dealt " + std::to_string(table->getCardset()->getCountCard()) + " cards; the tour's turn");
            tapLowestCard(table->getCardset());
            nextHandStep(HandStep::Play);
            break;
        case HandStep::Play:
            // Counted from the tap on the card, which leaves half a second before Play.
            if (stepFor < kTapSeconds) break;
            narrator_.tap(table->getPlayButton(), "Play");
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
            narrator_.say("cards on the board: " + std::to_string(table->getBoard()->getChildrenCount()));
            narrator_.tap(table->getSkipButton(), "Skip");
            nextHandStep(HandStep::Result);
            break;
        case HandStep::Result:
            // The result has to be seen before NextHand looks for the idle status, so an idle
            // table from before it can't end the tour early.
            if (status != NewGameCoreController::kStatusShowingResult) break;
            narrator_.say("the hand is over; the result is shown");
            nextHandStep(HandStep::NextHand);
            break;
        case HandStep::NextHand:
            if (status != NewGameCoreController::kStatusIdle) break;
            narrator_.say("the table waits for the next hand");
            nextHandStep(HandStep::Done);
            break;
        case HandStep::Done:
            break;
    }
}

// Step and start time change together, because each timed wait is measured from the moment its
// step began.
void DemoTour::nextHandStep(HandStep step) {
    handStep_ = step;
    handStepSince_ = clock();
}

// On the part of the card that the next one leaves uncovered.
void DemoTour::tapLowestCard(CardsetTLMN* hand) {
    // The lowest card is taken to be the one in slot 0, so this relies on the hand's order.
    if (hand->getCardAt(0) == nullptr) {
        narrator_.say("nothing to tap for the lowest card");
        return;
    }
    // The slot's position is relative to the hand, so it is converted to world coordinates for the
    // tap.
    narrator_.tapAt(hand->convertToWorldSpace(hand->slotPosition(0)), "the lowest card");
}
