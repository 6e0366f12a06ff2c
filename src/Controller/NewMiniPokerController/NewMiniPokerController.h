#pragma once

#include <cstdint>

#include "Controller/Controller.h"
#include "Controller/NewSlotMachineController/SlotMachineHistoryObj.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "data.pb.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "minigames/common/SpinRequests.h"
#include "minipoker.pb.h"

class MiniPokerGetDataObj;
class MiniPokerResultObj;

// Mini Poker's end of the message road: sends the Mini Poker requests, keeps the spin requests of the
// session, the last game data, spin result and history, the play flags and the jackpot multiplier on
// show, and tells the registered screens 11224 to 11227. A result no screen takes (none is up, or the
// one up is leaving) has its win landed here. Created on first use; lives until the process ends.
class NewMiniPokerController : public MessageHandler, public Controller {
public:
    // A spin request unanswered for this long is given up, so the controls are never locked for good.
    static constexpr float kAnswerTimeoutSeconds = 15.0f;

    static NewMiniPokerController* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();
    // True once getInstance has created the controller (it is appended to message delivery then).
    static bool hasInstance();

    void onConnectionFail() override;
    void onDisconnected() override;
    void onConnectOK() override;
    void onLoginMessage(LoginMessage* message) override;
    void onLogInTaken(const LoggedInPlayer& player) override;
    void onMiniPokerMessage(MiniPokerMessage* message) override;
    // The area message with the command and the payload in its field; a command outside the area,
    // or a payload of no Mini Poker request, sends nothing.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;

    void request_GetData();
    void request_StartGame(MoneyType moneyType, int64_t betMoney);
    // Sends the start request under the spin lock; false, sending nothing, while one is out.
    bool requestSpin(MoneyType moneyType, int64_t betMoney);
    SpinRequests& spinRequests() { return spinRequests_; }
    void request_History();
    void request_UpdateJackpot(MoneyType moneyType, int64_t betMoney);

    // Play state off; everything else stays.
    void reset();
    // The game's screen counts itself in while it is up: a data answer then changes no play state,
    // since a second one (a second tap in the lobby on a slow link) would free the controls mid-spin.
    // A screen starts with the play state off.
    void screenOpened();
    void screenClosed();

    // The controller keeps a reference to the objects it holds.
    virtual MiniPokerGetDataObj* getDataObj() const { return dataObj_; }
    virtual void setDataObj(MiniPokerGetDataObj* data);
    virtual MiniPokerResultObj* getResultObj() const { return resultObj_; }
    virtual void setResultObj(MiniPokerResultObj* result);
    virtual bool getIsPlaying() const { return isPlaying_; }
    virtual void setIsPlaying(bool playing) { isPlaying_ = playing; }
    virtual bool getIsAutoRotate() const { return isAutoRotate_; }
    virtual void setIsAutoRotate(bool autoRotate) { isAutoRotate_ = autoRotate; }
    virtual bool getIsBonusGame() const { return isBonusGame_; }
    virtual void setIsBonusGame(bool bonus) { isBonusGame_ = bonus; }
    virtual bool getIsFreeGamePlaying() const { return isFreeGamePlaying_; }
    virtual void setIsFreeGamePlaying(bool freeGame) { isFreeGamePlaying_ = freeGame; }
    virtual bool getIsJackpot() const { return isJackpot_; }
    virtual void setIsJackpot(bool jackpot) { isJackpot_ = jackpot; }
    // A copy of the row list; the rows are shared.
    virtual engine::RefVector<SlotMachineHistoryObj> getListHistoryObj() const { return listHistoryObj_; }
    virtual void setListHistoryObj(const engine::RefVector<SlotMachineHistoryObj>& rows) { listHistoryObj_ = rows; }
    virtual JackpotResult getJackpotResultCurrent() const { return jackpotResultCurrent_; }
    virtual void setJackpotResultCurrent(JackpotResult multiplier) { jackpotResultCurrent_ = multiplier; }

private:
    NewMiniPokerController();
    ~NewMiniPokerController() override;

    void onGetData(MiniPokerMessage* message);
    void onResult(MiniPokerMessage* message);
    void onHistory(MiniPokerMessage* message);
    void onUpdateJackpot(MiniPokerMessage* message);

    static NewMiniPokerController* s_instance;

    engine::RefPtr<MiniPokerGetDataObj> dataObj_;
    engine::RefPtr<MiniPokerResultObj> resultObj_;
    SpinRequests spinRequests_{kAnswerTimeoutSeconds};
    int screensUp_ = 0;
    bool isPlaying_ = false;
    bool isAutoRotate_ = false;
    bool isBonusGame_ = false;
    bool isFreeGamePlaying_ = false;
    bool isJackpot_ = false;
    engine::RefVector<SlotMachineHistoryObj> listHistoryObj_;
    JackpotResult jackpotResultCurrent_ = MPJ_NORMAL;
};
