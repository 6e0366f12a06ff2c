#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "Utils/ActionLock.h"
#include "engine/RefVector.h"

class TabFreeCoinModel;

// The game-wide controller: server notices, money updates outside the tables, the free-coin tabs,
// the keep-alive ping and the lobby music whenever no card table is showing. Made by the first
// screen; lives until the process ends. Engine's thread only.
class NewGameController : public MessageHandler, public Controller {
public:
    // A ping goes out once the frame times summed since the last one exceed this.
    static constexpr float kPingIntervalSeconds = 10.0f;
    static constexpr const char* kBackgroundMusic = "Sound/music/background.mp3";
    // How long a gift code sent waits for its answer before another one is sent.
    static constexpr float kGiftCodeAnswerSeconds = 10.0f;

    // Made on first use; registers itself for message delivery.
    static NewGameController* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    void onConnectOK() override;
    void onConnectionFail() override;
    void onDisconnected() override;
    void onLogInTaken(const LoggedInPlayer& player) override;
    void onSystemMessage_1(SystemMessage* message) override;
    void onFreeCoinMessage(FreeCoinMessage* message) override;

    // Sub-command 0 (the ping) gives null; otherwise a new FreeCoinMessage for Android with the
    // payload (a GetListFreeMoneyInfoRequest or a GiftCodeRequest) in its field; null for a command
    // outside FreeMoneyCommand.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;
    // The ping and the lobby music.
    void update(float dt) override;

    virtual bool getIsInGame() const { return isInGame_; }
    // True while a card table screen exists.
    virtual void setIsInGame(bool inGame) { isInGame_ = inGame; }
    // A copy of the tabs of the last free-coin list answer, in tab order.
    virtual std::vector<TabFreeCoinModel*> getListTabs() const;
    virtual void setListTabs(const std::vector<TabFreeCoinModel*>& tabs);

    void request_Ping();
    void reqeustGetListFreeCoin();
    // Sends the code as typed, also when empty; nothing while the code sent last is unanswered (a
    // reward claim goes once, whichever panel asks).
    void requestSendGiftCode(const std::string& code);
    // The watched ad's completion goes out on a logged-in connection; otherwise it is kept for the
    // player of the session (the one logged in, or the one whose line was lost) and sent once after
    // that player's next accepted log-in.
    void requestVideoAdsCompleted();

private:
    NewGameController();
    ~NewGameController() override;

    void onUpdateMoney(SystemMessage* message);
    void onListFreeMoney(FreeCoinMessage* message);
    void keepLobbyMusicPlaying();
    void sendKeptAdCompletions(int player);

    bool isInGame_ = false;
    engine::RefVector<TabFreeCoinModel> listTabs_;
    // Freed by the GIFT_CODE answer, which posts nothing, and by the session's end: the log-out
    // answer closes the socket, which then reports no loss.
    ActionLock giftCodeLock_{{kNewNotify_Logout}, kGiftCodeAnswerSeconds};
    // The last player logged in during this run, also while the line is lost.
    std::optional<int> sessionPlayerId_;
    // The players whose watched ads the server has not heard of yet, one entry per ad.
    std::vector<int> keptAdWatchers_;
    static NewGameController* s_instance;
};
