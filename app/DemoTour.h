#pragma once

#include <cstdio>
#include <string>

// The guided run of the desktop client: it follows the screens from the splash through the log-in
// screen to the lobby, writing each change of screen and a text dump of what is on the screen to
// `out`, and taps the guest log-in button the way a player's finger would. In the lobby it taps the
// floating Tài Xỉu button and follows one round from betting to its result; then the tour is over.
// Engine's thread only.
class DemoTour {
public:
    // How long a screen stands before the tour describes it, and the lobby before the tour ends.
    static constexpr float kSettleSeconds = 1.0f;
    static constexpr float kLobbySeconds = 2.0f;
    // The longest wait for a Tài Xỉu round to reach its result.
    static constexpr float kRoundSeconds = 30.0f;

    explicit DemoTour(std::FILE* out) : out_(out) {}
    ~DemoTour();
    DemoTour(const DemoTour&) = delete;
    DemoTour& operator=(const DemoTour&) = delete;

    // Follows every frame from now on.
    void start();
    bool isOver() const { return over_; }
    bool reachedLobby() const { return lobbyDescribed_; }

private:
    void onFrame(float dt);
    void noteScreen(const std::string& screen);
    void describeScreen();
    void tapGuestButton();
    void followTaiXiu();
    void say(const std::string& line);

    std::FILE* out_;
    float clock_ = 0.0f;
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
    bool over_ = false;
};
