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
#include "player.pb.h"
#include "scenes/SceneTestBed.h"

namespace {

using Journal = std::vector<std::string>;

TaiXiuBetObj* bet(int64_t totalTai, int64_t totalXiu, int64_t mineTai, int64_t mineXiu, int64_t delta) {
    TaiXiuBetObj* record = TaiXiuBetObj::create();
    record->setTotalBetGold(totalTai, totalXiu);
    record->setMyBetGold(mineTai, mineXiu);
    record->setDeltaMoney(delta);
    return record;
}

// A round of session "#81": five quick bets, history 3 and 17, 12 Tài players and 9 Xỉu players
// with 5 000 000 000 on Tài and 700 on Xỉu, the player's own 30 on Tài and 40 on Xỉu.
TaiXiuGetDetailObj* round(int stage, std::vector<int> dice) {
    TaiXiuGetDetailObj* record = TaiXiuGetDetailObj::create();
    record->setHistoryUrl("https://example.com/history");
    record->setSession("#81");
    record->setStage(stage);
    record->setRemainBetTime(41);
    record->setRemainResultGame(12);
    record->setRemainNextTime(7);
    record->setDiceValue(dice);
    record->setListPointHistory({3, 17});
    record->setBettingValues({1000, 5000, 10000, 50000, 100000});
    record->setTotalPlayer(12, 9);
    record->setTotalBetGold(5000000000LL, 700);
    TaiXiuBetObj* mine = bet(0, 0, 30, 40, 0);
    record->setBetObj(mine);
    mine->release();
    return record;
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
    TaiXiuGetResultObj* result = TaiXiuGetResultObj::create();
    result->setDiceValue({1, 1, 4});
    result->setDeltaGold(-3000000000LL);
    result->setTimeAnimation(9);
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

    TaiXiuCanCuaObj* refund = TaiXiuCanCuaObj::create();
    refund->setTotalBetGold(6000000000LL, 900);
    refund->setMyBettingMoney(250);
    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_CanCua, refund),
              (Journal{"updatTotalBettingMoneyWithEffect 900 6000000000", "updateCanCua_MyBettingMoney 250"}));
    EXPECT_EQ(moneyRequests().size(), 2u);

    TaiXiuCanCuaObj* none = TaiXiuCanCuaObj::create();
    none->setTotalBetGold(10, 20);
    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_CanCua, none), Journal{"updatTotalBettingMoneyWithEffect 20 10"});
    EXPECT_EQ(moneyRequests().size(), 2u) << "no refund for the player: no money request";
}

TEST_F(TaiXiuRoutingTest, TheChatCodesFillTheDialogsChatBox) {
    ChatBoxOpenObj* opened = ChatBoxOpenObj::create();
    for (const char* user : {"An", "Binh"}) {
        ChatBoxInfoObj* line = ChatBoxInfoObj::create(user, "hi");
        opened->addHistory(line);
        line->release();
    }
    NewChatController* chat = NewChatController::getInstance();
    EXPECT_EQ(post(chat, kNewNotify_Chat_Open, opened), Journal{"addListChatHistory An:hi Binh:hi"});
    EXPECT_EQ(post(chat, kNewNotify_Chat_Info, ChatBoxInfoObj::create("Chi", "tai!")),
              Journal{"addChatContent Chi:tai!"});
    EXPECT_EQ(post(chat, kNewNotify_Chat_Close, ChatBoxCloseObj::create()), Journal{});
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
    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_GetData, TaiXiuBetObj::create()), Journal{});
    EXPECT_EQ(postTaiXiu(kNewNotify_TaiXiu_Result, nullptr), Journal{});
}

}  // namespace
