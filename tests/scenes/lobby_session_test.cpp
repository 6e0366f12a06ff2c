#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "dravo.pb.h"
#include "engine/SceneTransition.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Text.h"
#include "minigames/minipoker/NewMiniPokerScene.h"
#include "minigames/slotmachine/NewSlotMachineScene.h"
#include "minipoker.pb.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/MainTestBed.h"
#include "scenes/SessionOwner.h"
#include "slotmachine.pb.h"
#include "support/LogCapture.h"
#include "support/ServerMessages.h"
#include "ui/kTagNewDialog_Button.h"

// The lobby through a session whose server repeats, delays or loses answers: only an awaited log-in
// answer acts, the game list has one asker, and a chosen game opens on its answer whatever server
// notice came before it.

namespace {

class LobbySessionTest : public MainTestBed {
protected:
    void SetUp() override {
        logIn(5000, 70);
        openMainScreen();
        advance(1.0f);  // the lobby has arrived
    }

    std::string goldShown() const {
        return engine::NodeQuery::findByType<engine::ui::Text>(main->getGoldPanel())->getString();
    }
    static long long goldRecorded() { return NewLoginController::getInstance()->getMyPlayerInfoObj()->getFreeMoney(); }
    size_t listRequests() { return sentPlayerRequests(GET_LIST_GAME).size(); }
    void acceptLogIn(long long gold) {
        serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).freeMoney(gold).paidMoney(70).message());
    }
};

TEST_F(LobbySessionTest, ALogInAnswerThatNothingAwaitsChangesNothingAndAReconnectsAnswerStatesItsBalance) {
    for (bool withDailyReward : {false, true}) {
        SCOPED_TRACE(withDailyReward ? "with a daily reward" : "without");
        sendBalances(8000, 70);
        clearSent();
        LogCapture log;
        LoginMessage again = AcceptedLogIn(kMyUserId).freeMoney(5000).paidMoney(70).message();
        if (withDailyReward) {
            DailyRewardInfo* reward = again.mutable_msgloginresponse()->mutable_dailyreward();
            reward->add_freemoneyreward(500);
            reward->set_freemoneyreceive(500);
        }

        serverSends(LOGIN_CMD, again);
        advance(1.0f);

        EXPECT_EQ(goldShown(), "8.000");
        EXPECT_EQ(goldRecorded(), 8000);
        EXPECT_TRUE(sent().empty()) << "neither the game settings nor the game list";
        EXPECT_EQ(main->getChildByTag(SceneBase::kTagDailyReward), nullptr);
        EXPECT_TRUE(log.anyContains("LOGIN_RESPONSE that no log-in awaits; dropped"));
    }

    reconnectSilently();
    acceptLogIn(9000);
    EXPECT_EQ(goldShown(), "9.000");
    EXPECT_EQ(goldRecorded(), 9000);
}

// A silent reconnect answered while the lobby slides in reaches no screen; the lobby shows its
// balances once it has arrived.
using LobbyArrivalTest = MainTestBed;

TEST_F(LobbyArrivalTest, ABalanceALogInStatesWhileTheLobbySlidesInIsShownOnArrival) {
    logIn(5000, 70);
    director()->replaceScene(NewMainScene::scene(), engine::SceneTransition::fade(1.0f));
    step();
    reconnectSilently();
    serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).freeMoney(9000).paidMoney(80).message());
    advance(1.5f);

    main = engine::NodeQuery::findByType<NewMainScene>(director()->getRunningScene());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getGoldPanel()->getMoney(), 9000);
    EXPECT_EQ(main->getChipPanel()->getMoney(), 80);
}

// The list's answer lost, the reconnect's log-in asks for it at once; the retry counts its period
// from that request.
TEST_F(LobbySessionTest, AReconnectsLogInAsksForTheMissingListAndTheRetryWaitsAPeriodFromIt) {
    advance(7.0f);
    reconnectSilently();
    clearSent();

    acceptLogIn(5000);
    EXPECT_EQ(listRequests(), 1u);
    advance(2.0f);
    EXPECT_EQ(listRequests(), 1u) << "no second request before any answer could come";
    advance(GameListAsker::kRetrySeconds - 1.5f);
    EXPECT_EQ(listRequests(), 2u);

    sendGameList({7});
    clearSent();
    advance(3 * GameListAsker::kRetrySeconds);
    EXPECT_EQ(listRequests(), 0u) << "an answered list ends the asking";
}

TEST_F(LobbySessionTest, TheRetryAsksNothingOnAConnectionWhoseLogInIsUnanswered) {
    reconnectSilently();
    clearSent();
    advance(12.0f);
    EXPECT_EQ(listRequests(), 0u);

    acceptLogIn(5000);
    EXPECT_EQ(listRequests(), 1u);
}

// ---- a chosen game and a server notice ----

enum class Meanwhile { NoticeUpAtTheAnswer, NoticeClosedBeforeTheAnswer, Toast, Banner, NoticeThenAnswerAfterTheWait };

struct ChoiceRow {
    int gameId;
    Meanwhile meanwhile;
};

const char* nameOf(Meanwhile meanwhile) {
    static const char* const names[] = {"NoticeUpAtTheAnswer", "NoticeClosedBeforeTheAnswer", "Toast", "Banner",
                                        "NoticeThenAnswerAfterTheWait"};
    return names[static_cast<int>(meanwhile)];
}

std::vector<ChoiceRow> choiceRows() {
    std::vector<ChoiceRow> rows;
    for (int gameId : {TL_CMD, SLOT_MACHINE_CMD, MINI_POKER_CMD}) {
        for (Meanwhile meanwhile : {Meanwhile::NoticeUpAtTheAnswer, Meanwhile::NoticeClosedBeforeTheAnswer,
                                    Meanwhile::Toast, Meanwhile::Banner, Meanwhile::NoticeThenAnswerAfterTheWait}) {
            rows.push_back({gameId, meanwhile});
        }
    }
    return rows;
}

class ChoiceAndNoticeTest : public LobbySessionTest, public ::testing::WithParamInterface<ChoiceRow> {
protected:
    void serverAnswers(int gameId) {
        if (gameId == SLOT_MACHINE_CMD) {
            SlotMachineMessage data;
            data.set_command(SLM_GET_DATA);
            data.mutable_getdatamsg();
            serverSends(SLOT_MACHINE_CMD, data);
        } else if (gameId == MINI_POKER_CMD) {
            MiniPokerMessage data;
            data.set_command(MP_GET_DATA);
            data.mutable_getdatamsg();
            serverSends(MINI_POKER_CMD, data);
        } else {
            serverSends(TL_CMD, ServerMessages::roomList(FREE_MONEY, 3, 1000));
        }
    }
    void closeTheNotice() {
        engine::Node* notice = main->getChildByTag(SceneBase::kTagError);
        ASSERT_NE(notice, nullptr);
        engine::Node* ok = engine::NodeQuery::findByTag(notice, static_cast<int>(kTagNewDialog_Button::Ok));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(engine::TouchInjector::tap(ok));
    }
    bool stillOnTheLobby() {
        advance(1.0f);
        return runningScreen<NewMainScene>() == main;
    }
};

TEST_P(ChoiceAndNoticeTest, TheAnswerWithinTheChoicesWaitOpensItsScreenOnceTheNoticeIsRead) {
    const ChoiceRow row = GetParam();
    main->afterTouchGameCell(row.gameId);
    switch (row.meanwhile) {
        case Meanwhile::NoticeUpAtTheAnswer:
            serverSends(SYSTEM_CMD, serverNotice(0, "Maintenance at midnight"));
            serverAnswers(row.gameId);
            EXPECT_TRUE(stillOnTheLobby()) << "the notice is read first";
            closeTheNotice();
            EXPECT_FALSE(stillOnTheLobby());
            break;
        case Meanwhile::NoticeClosedBeforeTheAnswer:
            serverSends(SYSTEM_CMD, serverNotice(0, "Maintenance at midnight"));
            closeTheNotice();
            advance(1.0f);
            serverAnswers(row.gameId);
            EXPECT_FALSE(stillOnTheLobby());
            break;
        case Meanwhile::Toast:
        case Meanwhile::Banner:
            serverSends(SYSTEM_CMD, serverNotice(row.meanwhile == Meanwhile::Toast ? 1 : 2, "Welcome"));
            serverAnswers(row.gameId);
            EXPECT_FALSE(stillOnTheLobby());
            break;
        case Meanwhile::NoticeThenAnswerAfterTheWait:
            serverSends(SYSTEM_CMD, serverNotice(0, "Maintenance at midnight"));
            advance(NewMainScene::kGameChoiceSeconds + 0.5f);
            serverAnswers(row.gameId);
            EXPECT_TRUE(stillOnTheLobby()) << "a late answer opens nothing over the notice";
            closeTheNotice();
            EXPECT_TRUE(stillOnTheLobby());
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Lobby, ChoiceAndNoticeTest, ::testing::ValuesIn(choiceRows()),
                         [](const ::testing::TestParamInfo<ChoiceRow>& info) {
                             return "Game" + std::to_string(info.param.gameId) + "_" + nameOf(info.param.meanwhile);
                         });

}  // namespace
