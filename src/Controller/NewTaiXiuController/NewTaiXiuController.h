#pragma once

#include <cstdint>

#include "Controller/Controller.h"
#include "Controller/NewTaiXiuController/TaiXiuChartObj.h"
#include "Controller/NewTaiXiuController/TaiXiuGetHistoryObj.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "engine/RefVector.h"

// The Tài Xỉu end of the message road: asks for the shared round, its updates, the player's bet
// history and the results chart, sends bets, and posts each answer as a model to its screens. It
// keeps the last history and chart lists. Created on first use; lives until the process ends.
// Engine's thread only.
class NewTaiXiuController : public MessageHandler, public Controller {
public:
    static NewTaiXiuController* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    void onConnectionFail() override;
    void onDisconnected() override;
    void onConnectOK() override;
    void onTaiXiuMessage(MiniGameMessage* message) override;
    // A MiniGameMessage with `subCommand` as its command and the payload (MiniGameData,
    // MiniGameBetMessage or MiniGameResultMessage) in the field of its type; null, with the payload
    // deleted, for a command outside MiniGameCommand or a payload of another type.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;

    // Copies; the models stay shared.
    virtual engine::RefVector<TaiXiuGetHistoryObj> getListHistoryObj() const { return listHistory_; }
    virtual void setListHistoryObj(const engine::RefVector<TaiXiuGetHistoryObj>& rows) { listHistory_ = rows; }
    virtual engine::RefVector<TaiXiuChartObj> getListChartObj() const { return listChart_; }
    virtual void setListChartObj(const engine::RefVector<TaiXiuChartObj>& rounds) { listChart_ = rounds; }

    // Counts the connections lost so far: a request sent on an earlier connection is never answered.
    int connectionNumber() const { return lostConnections_; }

    void request_GetDetail();
    void request_UpdateData();
    // Bets travel as 32-bit amounts: a bet outside that range is refused and logged, nothing sent
    // (false).
    bool request_Betting(int64_t tai, int64_t xiu);
    void request_GetHistory();
    void request_GetListChart();
    // Sends nothing: the server pushes each result on its own.
    void request_GetResult();

private:
    NewTaiXiuController();
    ~NewTaiXiuController() override;

    // Posts `code` with a model built from `part`, or drops the answer when the part is absent (null).
    template <class Model>
    bool postModel(int code, google::protobuf::Message* part, const char* name);
    void onRoundAnswer(bool posted, bool answersOwnRequest);
    void keepHistory(MiniGameMessage* message);
    void keepChart(MiniGameMessage* message);

    engine::RefVector<TaiXiuGetHistoryObj> listHistory_;
    engine::RefVector<TaiXiuChartObj> listChart_;
    // A detail request went out because an answer came without its data.
    bool askedAfterDrop_ = false;
    int lostConnections_ = 0;
    static NewTaiXiuController* s_instance;
};
