#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "TourNarrator.h"

namespace engine {
class Node;
}  // namespace engine
class CardsetTLMN;
class TourLeg;

// The guided run of the desktop client: it follows the screens from the splash through the log-in
// screen and the lobby into Tiến Lên Miền Nam, writing each change of screen and a text dump of what
// is on the screen to `out`. It taps the way a player's finger would: the guest log-in button, the
// floating Tài Xỉu button, whose window it follows through one round from betting to its result,
// the "+" of the lobby's balance, which opens the shop, whose tabs it names before it taps one and
// goes back, the slot machine's icon, which it spins once to its result before it goes back to the
// lobby, the game in the lobby, a room in the room list, then at the table a card, Play and Skip.
// Once the short hand has ended and the table waits for the next, the tour is over. Engine's thread
// only.
class DemoTour {
public:
    // How long a screen stands before the tour describes it, and the lobby before the tour ends.
    static constexpr float kSettleSeconds = 1.0f;
    static constexpr float kLobbySeconds = 2.0f;
    // The longest wait for a Tài Xỉu round to reach its result.
    static constexpr float kRoundSeconds = 30.0f;
    // How long the Tài Xỉu window takes to close, and a little more.
    static constexpr float kWindowCloseSeconds = 1.5f;
    // The pause between two taps at the table, as a player's would be.
    static constexpr float kTapSeconds = 0.5f;
    // The game the tour plays.
    static constexpr int kTourGame = 7;

    explicit DemoTour(std::FILE* out);
    ~DemoTour();
    DemoTour(const DemoTour&) = delete;
    DemoTour& operator=(const DemoTour&) = delete;

    // Follows every frame from now on.
    void start();
    bool isOver() const { return over_; }
    bool reachedLobby() const { return lobbyDescribed_; }

private:
    // Where the tour stands at the table.
    enum class HandStep { Deal, Play, OthersPlay, Skip, Result, NextHand, Done };

    void onFrame(float dt);
    void noteScreen(const std::string& screen);
    void describeScreen();
    void tapGuestButton();
    void followTaiXiu();
    void closeTaiXiuWindow();
    void visitFromTheLobby();
    void tapTourGame();
    void tapFirstRoom();
    void playAtTable();
    void nextHandStep(HandStep step);
    void tapLowestCard(CardsetTLMN* hand);
    float clock() const { return narrator_.clock(); }

    TourNarrator narrator_;
    std::string screen_;
    float screenSince_ = 0.0f;
    bool described_ = false;
    bool guestTapped_ = false;
    bool lobbyDescribed_ = false;
    bool taiXiuTapped_ = false;
    float taiXiuSince_ = 0.0f;
    int taiXiuState_ = 0;
    bool bettingSeen_ = false;
    bool roundShown_ = false;
    bool windowClosed_ = false;
    float lobbyFreeSince_ = 0.0f;
    // The visits made from the lobby after the Tài Xỉu round, in order, before the game.
    std::vector<std::unique_ptr<TourLeg>> lobbyLegs_;
    size_t nextLeg_ = 0;
    bool gameTapped_ = false;
    bool roomTapped_ = false;
    HandStep handStep_ = HandStep::Deal;
    float handStepSince_ = 0.0f;
    bool over_ = false;
};
