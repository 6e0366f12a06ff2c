/*
 * Drives the Tài Xỉu and chat controllers through a connected client in both directions. Requests
 * are read back from the envelopes the client sent. Answers are written as protobuf text,
 * delivered by the host and handled in client.step(), after which they show up as notification
 * codes and payload models at the spy, or as lists kept by the controller. The spy collects codes
 * until it is cleared, so tests that compare codes several times clear it in between.
 */
#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <string>
#include <vector>

#include "Controller/NewChatController/ChatBoxInfoObj.h"
#include "Controller/NewChatController/ChatBoxOpenObj.h"
#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Controller/NewTaiXiuController/TaiXiuBetObj.h"
#include "Controller/NewTaiXiuController/TaiXiuCanCuaObj.h"
#include "Controller/NewTaiXiuController/TaiXiuGetDetailObj.h"
#include "Controller/NewTaiXiuController/TaiXiuGetResultObj.h"
#include "Controller/NotificationCodes.h"
#include "chat.pb.h"
#include "dravo.pb.h"
#include "minigame.pb.h"
#include "player.pb.h"
#include "support/ClientHarness.h"
#include "support/LanguageTables.h"
#include "support/LogCapture.h"
#include "support/NotificationSpy.h"
#include "support/ServerMessages.h"

namespace {

// A text that does not parse fails the test without stopping it, and the message is still
// returned. The text is added to the failure because many cases share this helper.
template <class Message>
Message parsed(const std::string& text) {
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

// A connected client with a screen that hears the Tài Xỉu and chat controllers (as every screen does).
class TaiXiuControllersTest : public ::testing::Test {
protected:
    // The controllers are fetched before the client connects. Clearing the spy last drops whatever
    // was posted while connecting, so a test sees only the codes it causes itself.
    void SetUp() override {
        LanguageTables::useShipped(2);
        NewTaiXiuController::getInstance();
        NewChatController::getInstance();
        client.connect();
        spy->clear();
    }

    // Delivers one answer and steps the client once, so its effects can be checked as soon as this
    // returns.
    void receiveTaiXiu(const std::string& text) {
        client.host().deliverEnvelope(ServerMessages::envelope(MINI_GAME_CMD, parsed<MiniGameMessage>(text)));
        client.step();
    }
    void receiveChat(const std::string& text) {
        client.host().deliverEnvelope(ServerMessages::envelope(CHAT_CMD, parsed<ChatMessage>(text)));
        client.step();
    }
    // The payload the spy kept alive for the duration of the broadcast is gone afterwards, so the
    // tests read it inside the broadcast.
    template <class Model>
    void onPayload(int code, std::function<void(Model*)> check) {
        // Other codes are passed over. A null payload or one of another type casts to null, and
        // the assertion then leaves only this lambda, before check could use it. If the code never
        // arrives, check never runs and nothing fails here, so callers also compare codes or a
        // captured value.
        spy->setReaction([code, check](NotificationSpy&, int received, engine::Ref* payload) {
            if (received != code) return;
            auto* model = dynamic_cast<Model*>(payload);
            ASSERT_NE(model, nullptr) << code;
            check(model);
        });
    }
    // Picks the envelopes of one message type in sending order, so traffic of other kinds, such as
    // that of connecting, does not disturb the counts.
    std::vector<DravoMessage> sentOf(int msgType) const {
        std::vector<DravoMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.msgtype() == msgType) sent.push_back(envelope);
        }
        return sent;
    }
    // Makes this user the "me" of the login controller, which the refund lookup depends on. The
    // release drops only the local reference; the controller has to keep its own.
    void logInAs(int userId) {
        PlayerInfo record;
        record.set_userid(userId);
        PlayerInfoObj* me = PlayerInfoObj::create(&record);
        NewLoginController::getInstance()->setMyPlayerInfoObj(me);
        me->release();
    }

    // Members are built in this order and destroyed in reverse, so the client is there before the
    // spy and outlives it. The two controller pointers are borrowed from the singletons and are
    // not released here.
    ClientHarness client;
    NotificationSpy::Holder spy = NotificationSpy::make();
    NewTaiXiuController* taiXiu = NewTaiXiuController::getInstance();
    NewChatController* chat = NewChatController::getInstance();
};

TEST_F(TaiXiuControllersTest, EachRequestGoesOutWithItsCommandAndPayload) {
    taiXiu->request_GetDetail();
    taiXiu->request_UpdateData();
    taiXiu->request_Betting(500, 0);
    taiXiu->request_Betting(0, 500);
    taiXiu->request_GetHistory();
    taiXiu->request_GetListChart();
    // Sends nothing: seven calls are made, but only six envelopes are expected below.
    taiXiu->request_GetResult();

    const std::vector<DravoMessage> sent = sentOf(MINI_GAME_CMD);
    // The two amounts of a bet keep their places in betData, and a zero is sent too. Without it, a
    // bet on the second side would arrive as the first entry.
    const std::vector<std::string> expected = {
        "command: TAIXIU_GET_DATA",
        "command: TAIXIU_UPDATE_DATA",
        "command: TAIXIU_BET betMsg { betData: 500 betData: 0 }",
        "command: TAIXIU_BET betMsg { betData: 0 betData: 500 }",
        "command: TAIXIU_HISTORY",
        "command: TAIXIU_CHART",
    };
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].minigamemsg().ShortDebugString(), expected[i]);
    }
}

TEST_F(TaiXiuControllersTest, ABetBeyondThirtyTwoBitsIsRefusedAndLogged) {
    LogCapture log;
    // One above the largest and one below the smallest 32-bit value, each on a different side of
    // the bet. They must be refused whole, since cutting them to 32 bits would send a different
    // amount.
    taiXiu->request_Betting(2147483648LL, 0);
    taiXiu->request_Betting(0, -2147483649LL);
    EXPECT_TRUE(sentOf(MINI_GAME_CMD).empty());
    EXPECT_TRUE(log.anyContains("does not fit a bet; refused"));

    // The limit itself is still a valid bet. Finding exactly one envelope also confirms that the
    // two refused ones left nothing behind.
    taiXiu->request_Betting(2147483647LL, 0);
    ASSERT_EQ(sentOf(MINI_GAME_CMD).size(), 1u);
    EXPECT_EQ(sentOf(MINI_GAME_CMD)[0].minigamemsg().betmsg().betdata(0), 2147483647);
}

TEST_F(TaiXiuControllersTest, EachAnswerPostsItsCodeAndTopOrUnknownPostsNothing) {
    struct Case {
        const char* answer;
        std::vector<int> codes;
    };
    // An empty sub-message such as "betMsg {}" counts as present, which is enough for the code to
    // be posted. History and chart need no content, and the top list is expected to post nothing.
    const Case cases[] = {
        {"command: TAIXIU_BET betMsg {}", {kNewNotify_TaiXiu_Bet}},
        {"command: TAIXIU_GET_DATA taixiuData {}", {kNewNotify_TaiXiu_GetData}},
        {"command: TAIXIU_RESULT resultMsg {}", {kNewNotify_TaiXiu_Result}},
        {"command: TAIXIU_UPDATE_DATA taixiuData {}", {kNewNotify_TaiXiu_UpdateData}},
        {"command: TAIXIU_HISTORY", {kNewNotify_TaiXiu_History}},
        {"command: TAIXIU_CANCUA cancua {}", {kNewNotify_TaiXiu_CanCua}},
        {"command: TAIXIU_CHART", {kNewNotify_TaiXiu_Chart}},
        {"command: TAIXIU_TOP", {}},
    };
    for (const Case& c : cases) {
        receiveTaiXiu(c.answer);
        EXPECT_EQ(spy->codes(), c.codes) << c.answer;
        spy->clear();
    }
}

TEST_F(TaiXiuControllersTest, AnAnswerWithoutItsDataIsDroppedInsteadOfShowingZeros) {
    LogCapture log;
    // The same commands as above, now without their sub-message. History and chart are left out
    // because for them no entries is a valid answer.
    for (const char* answer : {"command: TAIXIU_BET", "command: TAIXIU_GET_DATA", "command: TAIXIU_RESULT",
                               "command: TAIXIU_UPDATE_DATA", "command: TAIXIU_CANCUA"}) {
        receiveTaiXiu(answer);
        EXPECT_TRUE(spy->codes().empty()) << answer;
    }
    EXPECT_TRUE(log.anyContains("TAIXIU_RESULT answer without its data; dropped"));
}

TEST_F(TaiXiuControllersTest, TotalsAboveThirtyTwoBitsArriveWholeAndMissingElementsReadZero) {
    std::vector<int64_t> seen;
    // One reaction serves three answers and tells them apart by the payload type. Each branch
    // stores a different number of values (four, five, two), so a result left over from the
    // previous answer cannot pass for the next one.
    spy->setReaction([&seen](NotificationSpy&, int code, engine::Ref* payload) {
        if (auto* bet = dynamic_cast<TaiXiuBetObj*>(payload)) {
            seen = {bet->getTotalBetGold_Tai(), bet->getTotalBetGold_Xiu(), bet->getMyBetGold_Tai(),
                    bet->getMyBetGold_Xiu()};
        } else if (auto* round = dynamic_cast<TaiXiuGetDetailObj*>(payload)) {
            ASSERT_NE(round->getBetObj(), nullptr) << "a round without bets still has a bet model";
            seen = {round->getTotalBetGold_Tai(), round->getTotalBetGold_Xiu(), round->getBetObj()->getMyBetGold_Tai(),
                    round->getBettingValue_5(), round->getDiceResult_3()};
        } else if (auto* balance = dynamic_cast<TaiXiuCanCuaObj*>(payload)) {
            seen = {balance->getTotalBetGold_Tai(), balance->getTotalBetGold_Xiu()};
        }
        (void)code;
    });
    receiveTaiXiu("command: TAIXIU_BET betMsg { totalBetGold: 5000000000 }");
    // Only one total was sent, so it belongs to the first side, and the absent second total and
    // both own bets read 0. 5000000000 does not fit 32 bits.
    EXPECT_EQ(seen, (std::vector<int64_t>{5000000000LL, 0, 0, 0}));
    receiveTaiXiu("command: TAIXIU_GET_DATA taixiuData { totalBetGold: 3000000000 totalBetGold: 4000000000 }");
    // The last three zeros come from a missing bet message, a missing fifth betting value and a
    // missing third die: short lists read as 0 instead of being read past their end.
    EXPECT_EQ(seen, (std::vector<int64_t>{3000000000LL, 4000000000LL, 0, 0, 0}));
    receiveTaiXiu("command: TAIXIU_CANCUA cancua { totalBetGold: 2147483648 totalBetGold: 9000000000 }");
    EXPECT_EQ(seen, (std::vector<int64_t>{2147483648LL, 9000000000LL}));
}

TEST_F(TaiXiuControllersTest, TheRoundModelCarriesEveryField) {
    onPayload<TaiXiuGetDetailObj>(kNewNotify_TaiXiu_GetData, [](TaiXiuGetDetailObj* round) {
        EXPECT_EQ(round->getStage(), kTaiXiuState_Result);
        EXPECT_EQ(round->getSession(), "#42");
        EXPECT_EQ(round->getHistoryUrl(), "https://example.com/h");
        EXPECT_EQ(round->getRemainBetTime(), 30);
        EXPECT_EQ(round->getRemainNextTime(), 5);
        EXPECT_EQ(round->getRemainResultGame(), 12);
        EXPECT_EQ(round->getListPointHistory(), (std::vector<int32_t>{0, 1, 0}));
        // The numbered getters count from 1, so this is settingData entry 0.
        EXPECT_EQ(round->getBettingValue_1(), 1000);
        // The dice 3, 4 and 5 add up to 12. A sum does not check their order.
        EXPECT_EQ(round->getDiceResult_1() + round->getDiceResult_2() + round->getDiceResult_3(), 12);
        EXPECT_EQ(round->getTotalPlayer_Tai(), 7);
        EXPECT_EQ(round->getTotalPlayer_Xiu(), 9);
        EXPECT_EQ(round->getBetObj()->getMyBetGold_Xiu(), 200);
    });
    receiveTaiXiu(
        "command: TAIXIU_GET_DATA taixiuData { stage: 1 session: '#42' historyURL: 'https://example.com/h' "
        "remainBetTime: 30 remainNextRound: 5 remainResultGame: 12 history: [0, 1, 0] settingData: [1000, 5000] "
        "diceValue: [3, 4, 5] totalPlayer: [7, 9] betMsg { betData: [100, 200] } }");
    // Proves that the answer was posted, and so that the checks in the reaction ran.
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_TaiXiu_GetData});
}

TEST_F(TaiXiuControllersTest, HistoryAndChartListsAreReplacedWholeByEachAnswer) {
    receiveTaiXiu(
        "command: TAIXIU_HISTORY history { session: 'a' betType: 1 betMoney: 500 result: 1 } history { session: 'b' }");
    ASSERT_EQ(taiXiu->getListHistoryObj().size(), 2u);
    EXPECT_EQ(taiXiu->getListHistoryObj().at(0)->getBetMoney(), 500);
    EXPECT_EQ(taiXiu->getListHistoryObj().at(1)->getSession(), "b");

    receiveTaiXiu(
        "command: TAIXIU_CHART chart { session: '1' diceValue: [1, 2, 3] result: 1 } "
        "chart { session: '2' diceValue: [6, 6, 5] result: 0 }");
    // A copy of the list, so it keeps these rows while the controller's own list is replaced later
    // in the test.
    const engine::RefVector<TaiXiuChartObj> chart = taiXiu->getListChartObj();
    ASSERT_EQ(chart.size(), 2u);
    // The total is the sum of the dice, 1 + 2 + 3 = 6. Result 1 reads "Xỉu" and result 0 reads
    // "Tài", the latter with 6 + 6 + 5 = 17.
    EXPECT_EQ(chart.at(0)->getTotalScore(), 6);
    EXPECT_EQ(chart.at(0)->getStringResult(), "Xỉu");
    EXPECT_EQ(chart.back()->getStringResult(), "Tài");
    EXPECT_EQ(chart.back()->getTotalScore(), 17);

    receiveTaiXiu("command: TAIXIU_TOP");
    EXPECT_EQ(taiXiu->getListHistoryObj().size(), 2u) << "an ignored command leaves the lists";

    spy->clear();
    // An answer without entries empties the list instead of keeping the old rows, and its code is
    // still posted so that screens can redraw.
    receiveTaiXiu("command: TAIXIU_HISTORY");
    receiveTaiXiu("command: TAIXIU_CHART");
    EXPECT_TRUE(taiXiu->getListHistoryObj().empty());
    EXPECT_TRUE(taiXiu->getListChartObj().empty());
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_TaiXiu_History, kNewNotify_TaiXiu_Chart}));
}

TEST_F(TaiXiuControllersTest, TheRefundIsThePlayersFirstListedOneOrMinusOne) {
    logInAs(77);
    struct Case {
        const char* cancua;
        int32_t refund;
    };
    // The two lists are parallel: the position of the first matching id selects the amount. User
    // 77 at index 1 of [5, 77] gets 20, and of two entries the first wins with 30. A player who is
    // not listed gets kNoRefund, while one who is listed without an amount gets 0, so the two
    // cases stay distinct.
    const Case cases[] = {
        {"lstUserIdRefund: [5, 77] lstMoneyRefund: [10, 20]", 20},
        {"lstUserIdRefund: [77, 77] lstMoneyRefund: [30, 40]", 30},
        {"lstUserIdRefund: [5] lstMoneyRefund: [10]", TaiXiuCanCuaObj::kNoRefund},
        {"lstUserIdRefund: [5, 77] lstMoneyRefund: [10]", 0},
    };
    for (const Case& c : cases) {
        // No case expects 12345, so an answer that never reaches the reaction fails the
        // comparison. The reaction refers to this variable and is therefore set anew in each
        // round.
        int32_t refund = 12345;
        onPayload<TaiXiuCanCuaObj>(kNewNotify_TaiXiu_CanCua,
                                   [&refund](TaiXiuCanCuaObj* balance) { refund = balance->getMyBettingMoney(); });
        receiveTaiXiu(std::string("command: TAIXIU_CANCUA cancua { ") + c.cancua + " }");
        EXPECT_EQ(refund, c.refund) << c.cancua;
    }
}

TEST_F(TaiXiuControllersTest,
       HugeRefundAndResultListsLogALineEachTheRefundsAreSearchedWholeTheResultReadUpToItsBounds) {
    constexpr int kEntries = 10000;
    logInAs(77);
    MiniGameMessage balancing;
    balancing.set_command(TAIXIU_CANCUA);
    for (int i = 0; i < kEntries; ++i) {
        // The other ids start at 1000 and cannot equal 77, so the only match is the last entry.
        // Amount i sits at index i, which makes the expected refund 9999 and shows that the search
        // went through the whole list.
        balancing.mutable_cancua()->add_lstuseridrefund(i == kEntries - 1 ? 77 : 1000 + i);
        balancing.mutable_cancua()->add_lstmoneyrefund(i);
    }
    MiniGameMessage result;
    result.set_command(TAIXIU_RESULT);
    for (int i = 0; i < kEntries; ++i) {
        // Keeps each value within 1 to 6, so the list is wrong only in its length.
        result.mutable_resultmsg()->add_dicevalue(1 + i % 6);
        result.mutable_resultmsg()->add_betdata(1000);
    }

    int32_t refund = 0;
    onPayload<TaiXiuCanCuaObj>(kNewNotify_TaiXiu_CanCua,
                               [&refund](TaiXiuCanCuaObj* model) { refund = model->getMyBettingMoney(); });
    const LogCapture refundLog;
    client.host().deliverEnvelope(ServerMessages::envelope(MINI_GAME_CMD, balancing));
    client.step();
    EXPECT_EQ(refund, kEntries - 1) << "the player is the last of the list";
    // Far below 10000, so the entries are not logged one by one.
    EXPECT_LT(refundLog.lines().size(), 20u);

    size_t dice = 0;
    size_t bets = 0;
    onPayload<TaiXiuGetResultObj>(kNewNotify_TaiXiu_Result, [&dice, &bets](TaiXiuGetResultObj* model) {
        dice = model->getDiceValue().size();
        bets = model->getBetData().size();
    });
    const LogCapture resultLog;
    client.host().deliverEnvelope(ServerMessages::envelope(MINI_GAME_CMD, result));
    client.step();
    // Of 10000 entries each, the model keeps three dice and two bets.
    EXPECT_EQ(dice, 3u);
    EXPECT_EQ(bets, 2u);
    EXPECT_LT(resultLog.lines().size(), 20u);
    // One line for the shortened dice and one for the shortened bets.
    EXPECT_EQ(resultLog.countContaining("entries, only the first"), 2u);
}

TEST_F(TaiXiuControllersTest, ChatRequestsCarryTheTaiXiuModule) {
    chat->request_GetChatHistory_TaiXiuGame();
    chat->request_ChatInfo_TaiXiuGame("Lan", "tai!");
    chat->request_CloseChat_TaiXiuGame();
    const std::vector<DravoMessage> sent = sentOf(CHAT_CMD);
    ASSERT_EQ(sent.size(), 3u);
    // The callers pass no module; all three requests add 19 by themselves.
    EXPECT_EQ(sent[0].chatmsg().ShortDebugString(), "command: CHAT_BOX_OPEN openChat { moduleId: 19 }");
    EXPECT_EQ(sent[1].chatmsg().ShortDebugString(),
              "command: CHAT_BOX_CHAT chat { moduleId: 19 user: \"Lan\" msg: \"tai!\" }");
    EXPECT_EQ(sent[2].chatmsg().ShortDebugString(), "command: CHAT_BOX_CLOSE closeChat { moduleId: 19 }");
}

TEST_F(TaiXiuControllersTest, ChatAnswersPostTheirModelsWhateverTheModule) {
    std::vector<std::string> lines;
    // The lines are copied out as strings during the broadcast, so they can be compared after the
    // payload is gone.
    onPayload<ChatBoxOpenObj>(kNewNotify_Chat_Open, [&lines](ChatBoxOpenObj* opened) {
        for (const ChatBoxInfoObj* line : opened->getListHistory())
            lines.push_back(line->getUser() + ":" + line->getMsg());
    });
    receiveChat(
        "command: CHAT_BOX_OPEN openChat { moduleId: 19 history { user: 'An' msg: 'hi' } "
        "history { user: 'Binh' msg: 'yo' } }");
    EXPECT_EQ(lines, (std::vector<std::string>{"An:hi", "Binh:yo"}));

    // An opened chat without history is still a complete answer: it posts its code and adds no
    // lines.
    receiveChat("command: CHAT_BOX_OPEN openChat { moduleId: 19 }");
    // Module 4 is not the one the requests use, yet the line is posted as well, so telling modules
    // apart is left to the receiver.
    receiveChat("command: CHAT_BOX_CHAT chat { moduleId: 4 user: 'Chi' msg: 'x' }");
    receiveChat("command: CHAT_BOX_CLOSE closeChat { moduleId: 19 }");
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Chat_Open, kNewNotify_Chat_Open, kNewNotify_Chat_Info,
                                              kNewNotify_Chat_Close}));
}

TEST_F(TaiXiuControllersTest, AChatAnswerWithoutItsLinesIsDropped) {
    // The command alone is not enough: without openChat or chat there is no model to build, and no
    // code is posted.
    receiveChat("command: CHAT_BOX_OPEN");
    receiveChat("command: CHAT_BOX_CHAT");
    EXPECT_TRUE(spy->codes().empty());
}

}  // namespace
