#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/NewChatController/ChatBoxCloseObj.h"
#include "Controller/NewChatController/ChatBoxInfoObj.h"
#include "Controller/NewChatController/ChatBoxOpenObj.h"
#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Controller/NewTaiXiuController/TaiXiuBetObj.h"
#include "Controller/NewTaiXiuController/TaiXiuCanCuaObj.h"
#include "Controller/NewTaiXiuController/TaiXiuGetDetailObj.h"
#include "Controller/NewTaiXiuController/TaiXiuGetResultObj.h"
#include "Controller/NotificationCodes.h"
#include "minigames/taixiu/DialogChartTaiXiu.h"
#include "minigames/taixiu/TaiXiuDialog.h"
#include "chat.pb.h"
#include "minigame.pb.h"
#include "player.pb.h"
#include "scenes/SceneTestBed.h"

namespace {

using Journal = std::vector<std::string>;

MiniGameBetMessage betMessage(int64_t totalTai, int64_t totalXiu, int32_t mineTai, int32_t mineXiu, int64_t delta) {
    MiniGameBetMessage message;
    message.add_totalbetgold(totalTai);
    message.add_totalbetgold(totalXiu);
    message.add_betdata(mineTai);
    message.add_betdata(mineXiu);
    message.set_deltamoney(delta);
    return message;
}

TaiXiuBetObj* bet(int64_t totalTai, int64_t totalXiu, int32_t mineTai, int32_t mineXiu, int64_t delta) {
    MiniGameBetMessage message = betMessage(totalTai, totalXiu, mineTai, mineXiu, delta);
    return TaiXiuBetObj::create(&message);
}

// A round of session "#81": five quick bets, history 3 and 17, 12 Tài players and 9 Xỉu players
// with 5 000 000 000 on Tài and 700 on Xỉu, the player's own 30 on Tài and 40 on Xỉu.
TaiXiuGetDetailObj* round(int stage, std::vector<int> dice) {
    MiniGameData data;
    data.set_historyurl("https://example.com/history");
    data.set_session("#81");
    data.set_stage(stage);
    data.set_remainbettime(41);
    data.set_remainresultgame(12);
    data.set_remainnextround(7);
    for (int die : dice) data.add_dicevalue(die);
    for (int point : {3, 17}) data.add_history(point);
    for (int amount : {1000, 5000, 10000, 50000, 100000}) data.add_settingdata(amount);
    data.add_totalplayer(12);
    data.add_totalplayer(9);
    data.add_totalbetgold(5000000000LL);
    data.add_totalbetgold(700);
    *data.mutable_betmsg() = betMessage(0, 0, 30, 40, 0);
    return TaiXiuGetDetailObj::create(&data);
}

TaiXiuCanCuaObj* balancing(int64_t totalTai, int64_t totalXiu, std::vector<int32_t> users, int32_t refund) {
    MiniGameCanCua message;
    message.add_totalbetgold(totalTai);
    message.add_totalbetgold(totalXiu);
    for (int32_t user : users) {
        message.add_lstuseridrefund(user);
        message.add_lstmoneyrefund(refund);
    }
    return TaiXiuCanCuaObj::create(&message);
}

ChatBoxInfoObj* chatLine(const std::string& user, const std::string& text) {
    ChatBoxInfo line;
    line.set_user(user);
    line.set_msg(text);
    return ChatBoxInfoObj::create(&line);
}

class TaiXiuRoutingTest : public SceneTestBed {
protected:
    // The Tài Xỉu controller broadcasts `code` with `payload` (released after the broadcast).
    Journal post(Controller* controller, int code, engine::Ref* payload) {
        TaiXiuDialog::getInstance()->clearRequests();
        controller->notification(code, payload);
        if (payload != nullptr) payload->release();
        return TaiXiuDialog::getInstance()->getRequests();
    }
    Journal postTaiXiu(int code, engine::Ref* payload) {
        return post(NewTaiXiuController::getInstance(), code, payload);
    }

    std::vector<int> moneyRequests() const {
        std::vector<int> users;
        for (const DravoMessage& sent : client.sent().envelopes()) {
            if (sent.has_playermsg() && sent.playermsg().command() == GET_MONEY_PLAYER) {
                users.push_back(sent.playermsg().playerprofilerequest().userid());
            }
        }
        return users;
    }
};

TEST_F(TaiXiuRoutingTest, TheRoundStateDrivesTheDialogByStage) {
    const Journal common = {"setHistoryUrl https://example.com/history", "updateSessionText #81"};
    const Journal tail = {"addAllHistoryResult 3 17", "setBetLimitationPerSelection 1000 5000 10000 50000 100000"};
    const Journal counted = {"setNumberUser_TaiXiu 9 12", "updatTotalBettingMoneyWithEffect 700 5000000000",
                             "updateMyBettingMoneyWithEffect 40 30"};
    struct Case {
        const char* name;
        int stage;
        std::vector<int> dice;
        Journal timers;
        Journal totals;
    };
    const std::vector<Case> cases = {
        {"betting", 0, {}, {"setCurTaiXiuState 0", "startTimer 41"}, counted},
        {"result with dice",
         1,
         {2, 5, 6},
         {"setCurTaiXiuState 1", "setFinalResult 2 5 6", "startResultTimer 12"},
         counted},
        {"result without dice", 1, {}, {"setCurTaiXiuState 1", "stateWaitingResult"}, counted},
        {"next round",
         2,
         {},
         {"setCurTaiXiuState 2", "setNextRoundTime 7", "setWaitingTime 7", "startNextTime 7"},
         {"setNumberUser_TaiXiu 0 0", "updatTotalBettingMoneyWithNoEffect 0 0",
          "updateMyBettingMoneyWithNoEffect 0 0"}},
    };
    for (const Case& c : cases) {
        Journal expected = common;
        expected.insert(expected.end(), c.timers.begin(), c.timers.end());
        expected.insert(expected.end(), tail.begin(), tail.end());
        expected.insert(expected.end(), c.totals.begin(), c.totals.end());
        EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_GetData, round(c.stage, c.dice)), expected) << c.name;
    }
}

TEST_F(TaiXiuRoutingTest, ResultUpdateAndHistoryReachTheDialog) {
    MiniGameResultMessage message;
    for (int die : {1, 1, 4}) message.add_dicevalue(die);
    message.set_deltagold(-3000000000LL);
    message.set_timeanimation(9);
    TaiXiuGetResultObj* result = TaiXiuGetResultObj::create(&message);
    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_Result, result),
              (Journal{"setFinalResult 1 1 4", "setResultCash -3000000000", "startResultTimer 9"}));

    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_UpdateData, round(0, {})),
              (Journal{"setNumberUser_TaiXiu 9 12", "updatTotalBettingMoneyWithEffect 700 5000000000",
                       "updateMyBettingMoneyWithEffect 40 30", "updateSessionText #81"}));

    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_History, nullptr), Journal{"openListHistory"});
}

TEST_F(TaiXiuRoutingTest, AnAcceptedBetAndARefundAskForThePlayersMoney) {
    logIn();
    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_Bet, bet(800, 600, 100, 0, 100)),
              (Journal{"updatTotalBettingMoneyWithEffect 600 800", "confirmBet", "SubMoneyAnimation 100",
                       "updateMyBettingMoneyWithEffect 0 100"}));
    EXPECT_EQ(moneyRequests(), std::vector<int>{kMyUserId});

    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_CanCua, balancing(6000000000LL, 900, {kMyUserId}, 250)),
              (Journal{"updatTotalBettingMoneyWithEffect 900 6000000000", "updateCanCua_MyBettingMoney 250"}));
    EXPECT_EQ(moneyRequests().size(), 2u);

    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_CanCua, balancing(10, 20, {kMyUserId + 1}, 250)), Journal{"updatTotalBettingMoneyWithEffect 20 10"});
    EXPECT_EQ(moneyRequests().size(), 2u) << "no refund for the player: no money request";
}

TEST_F(TaiXiuRoutingTest, TheChatCodesFillTheDialogsChatBox) {
    ChatBoxOpen history;
    for (const char* user : {"An", "Binh"}) {
        ChatBoxInfo* line = history.add_history();
        line->set_user(user);
        line->set_msg("hi");
    }
    ChatBoxOpenObj* opened = ChatBoxOpenObj::create(&history);
    NewChatController* chat = NewChatController::getInstance();
    EXPECT_EQ(post(chat, kNewNotify_Chat_Open, opened), Journal{"addListChatHistory An:hi Binh:hi"});
    EXPECT_EQ(post(chat, kNewNotify_Chat_Info, chatLine("Chi", "tai!")),
              Journal{"addChatContent Chi:tai!"});
    EXPECT_EQ(post(chat, kNewNotify_Chat_Close, ChatBoxCloseObj::create(nullptr)), Journal{});
}

TEST_F(TaiXiuRoutingTest, TheChartCodeOpensOneChartDialog) {
    for (int i = 0; i < 2; ++i) postTaiXiu(kNewNotify_TaiXiu_Chart, nullptr);
    const std::vector<engine::Node*> charts = childrenTagged(SceneBase::kTagChartTaiXiu);
    ASSERT_EQ(charts.size(), 1u);
    auto* chart = dynamic_cast<DialogChartTaiXiu*>(charts[0]);
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->getTitle(), text("Thông Báo"));
    EXPECT_EQ(chart->getLocalZOrder(), SceneBase::kZOrderDialog);
}

TEST_F(TaiXiuRoutingTest, APayloadOfAnotherKindIsIgnored) {
    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_GetData, bet(0, 0, 0, 0, 0)), Journal{});
    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_Result, nullptr), Journal{});
}

}  // namespace
