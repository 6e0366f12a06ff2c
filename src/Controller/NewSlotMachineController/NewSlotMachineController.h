#pragma once

#include <cstdint>
#include <vector>

#include "Controller/Controller.h"
#include "Controller/NewSlotMachineController/SlotMachineHistoryObj.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "data.pb.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "minigames/common/SpinRequests.h"

class SlotMachineGetDataObj;
class SlotMachineResultObj;

// The slot machine's end of the message road: sends the slot requests, keeps the spin requests of the
// session, the last game data, spin answer and history, the play flags the slot screen consults, and
// tells the registered screens 11217 and 11219 to 11223. A spin answer no screen takes (none is up, or
// the one up is leaving) has its wins landed here. Created on first use; lives until the process ends.
class NewSlotMachineController : public MessageHandler, public Controller {
public:
    // A spin request unanswered for this long is given up, so the controls are never locked for good.
    static constexpr float kAnswerTimeoutSeconds = 15.0f;

    static NewSlotMachineController* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    void onConnectionFail() override;
    void onDisconnected() override;
    void onConnectOK() override;
    void onLoginMessage(LoginMessage* message) override;
    void onLogInTaken(const LoggedInPlayer& player) override;
    void onSlotMachineMessage(SlotMachineMessage* message) override;
    // The area message with the command and the payload in its field; a command outside the area,
    // or a payload of no slot request, sends nothing.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;

    void request_GetData();
    // `betMoney` is the bet per line, `numLine` the number of lines.
    void request_StartGame_V2(MoneyType moneyType, int32_t numLine, int64_t betMoney);
    void request_StartGame(MoneyType moneyType, int32_t numLine, int64_t betMoney);
    // Sends the start request (version 2) under the spin lock; false, sending nothing, while one is out.
    bool requestSpin(MoneyType moneyType, int32_t numLine, int64_t betMoney);
    SpinRequests& spinRequests() { return spinRequests_; }
    void request_OpenFruit(int32_t index);
    void request_OpenGift(int32_t index);
    void request_History();
    void request_UpdateJackpot(MoneyType moneyType, int64_t betMoney);

    // Play state off; the jackpot flag, the data, the answer and the history stay.
    void reset();
    // The game's screen counts itself in while it is up: a data answer then changes no play state,
    // since a second one (a second tap in the lobby on a slow link) would free the controls mid-spin.
    // A screen starts with the play state off.
    void screenOpened();
    void screenClosed();

    // The controller keeps a reference to the objects it holds.
    virtual SlotMachineGetDataObj* getDataObj() const { return dataObj_; }
    virtual void setDataObj(SlotMachineGetDataObj* data);
    virtual SlotMachineResultObj* getResultObj() const { return resultObj_; }
    virtual void setResultObj(SlotMachineResultObj* result);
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

private:
    NewSlotMachineController();
    ~NewSlotMachineController() override;

    void onGetData(SlotMachineMessage* message);
    void onResult(SlotMachineMessage* message);
    // Every spin of the answer, free spins included; a bonus game is not played, and the server's next
    // total brings the rest.
    static void landWins(const SpinRequests::Spin& request, SlotMachineResultObj* result);
    void onPick(int code, SlotMachineMessage* message);
    void onHistory(SlotMachineMessage* message);
    void onUpdateJackpot(SlotMachineMessage* message);

    static NewSlotMachineController* s_instance;

    engine::RefPtr<SlotMachineGetDataObj> dataObj_;
    engine::RefPtr<SlotMachineResultObj> resultObj_;
    SpinRequests spinRequests_{kAnswerTimeoutSeconds};
    int screensUp_ = 0;
    bool isPlaying_ = false;
    bool isAutoRotate_ = false;
    bool isBonusGame_ = false;
    bool isFreeGamePlaying_ = false;
    bool isJackpot_ = false;
    engine::RefVector<SlotMachineHistoryObj> listHistoryObj_;
};
