/*
 * Posts controller notifications as the server's answers would cause them, and checks that they
 * reach the Tài Xỉu window, its board and the client's outgoing requests. The builders fill a
 * protobuf message and wrap it in the payload object for one code; post() broadcasts it and drops
 * the reference, and the tests read the result back from the board by tag. The window is a
 * singleton that keeps its state between posts, so the order of posts within a test matters. The
 * later tests also cover chat lines and which of several screens passes a code on.
 */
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
#include "chat.pb.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/RichText.h"
#include "minigame.pb.h"
#include "minigames/taixiu/Clock.h"
#include "minigames/taixiu/DialogChartTaiXiu.h"
#include "minigames/taixiu/TaiXiuBoard.h"
#include "minigames/taixiu/TaiXiuDialog.h"
#include "minigames/taixiu/TaiXiuHistory.h"
#include "minigames/taixiu/UIMoneyText.h"
#include "player.pb.h"
#include "scenes/SceneTestBed.h"

namespace {

using Journal = std::vector<std::string>;

// The repeated fields are positional: index 0 is Tài and index 1 is Xỉu, for the totals as for the
// player's own bets. amounts() reads them back the other way round, Xỉu first.
MiniGameBetMessage betMessage(int64_t totalTai, int64_t totalXiu, int32_t mineTai, int32_t mineXiu, int64_t delta) {
    MiniGameBetMessage message;
    message.add_totalbetgold(totalTai);
    message.add_totalbetgold(totalXiu);
    message.add_betdata(mineTai);
    message.add_betdata(mineXiu);
    message.set_deltamoney(delta);
    return message;
}

// The caller owns the returned reference and gives it up by passing the object to post().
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
    // An empty list leaves the dice out of the message. At stage 1 this decides the state: 2, 5, 6
    // gives Rolling, no dice gives WaitingResult.
    for (int die : dice) data.add_dicevalue(die);
    for (int point : {3, 17}) data.add_history(point);
    for (int amount : {1000, 5000, 10000, 50000, 100000}) data.add_settingdata(amount);
    data.add_totalplayer(12);
    data.add_totalplayer(9);
    // Larger than a 32-bit integer can hold (2 147 483 647), so a total that was narrowed on its
    // way to the board would show up in the text.
    data.add_totalbetgold(5000000000LL);
    data.add_totalbetgold(700);
    *data.mutable_betmsg() = betMessage(0, 0, 30, 40, 0);
    return TaiXiuGetDetailObj::create(&data);
}

TaiXiuCanCuaObj* balancing(int64_t totalTai, int64_t totalXiu, std::vector<int32_t> users, int32_t refund) {
    MiniGameCanCua message;
    message.add_totalbetgold(totalTai);
    message.add_totalbetgold(totalXiu);
    // The two lists run in parallel: the refund at an index belongs to the user at the same index.
    // Here each listed user gets the same amount.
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
    TaiXiuRoutingTest() {
        engine::SpriteFrameCache::getInstance()->registerFrame("tx_frame_xingau.png", engine::Size(300, 200));
        Clock::getInstance();
        dialog = TaiXiuDialog::getInstance();
        board = dialog->getBoard();
        step();  // the ticker puts the floating button, and the window with it, on the screen
    }
    // The controller broadcasts `code` with `payload` (released after the broadcast).
    void post(Controller* controller, int code, engine::Ref* payload) {
        controller->notification(code, payload);
        // Codes without a payload, such as history and chart, are posted with null, so there is
        // nothing to release. For the others this drops the reference that create() gave.
        if (payload != nullptr) payload->release();
    }
    void postTaiXiu(int code, engine::Ref* payload) { post(NewTaiXiuController::getInstance(), code, payload); }

    engine::Node* diceFrame() const {
        return board->getChildByTag(TaiXiuBoard::kTagMainPanel)->getChildByTag(TaiXiuBoard::kTagDiceFrame);
    }
    // Amounts are UIMoneyText and other labels plain Text, so the money type is tried first and
    // the rest is cast unchecked. The tag must name a child of the dice frame that is one of these
    // two.
    std::string diceFrameText(int tag) const {
        auto* found = dynamic_cast<UIMoneyText*>(diceFrame()->getChildByTag(tag));
        if (found != nullptr) return found->getString();
        return static_cast<engine::ui::Text*>(diceFrame()->getChildByTag(tag))->getString();
    }
    std::string mainText(int tag) const {
        return static_cast<engine::ui::Text*>(board->getChildByTag(TaiXiuBoard::kTagMainPanel)->getChildByTag(tag))
            ->getString();
    }
    // Totals and my bets once any roll has ended: Xỉu total, Tài total, my Xỉu, my Tài.
    std::vector<std::string> amounts() {
        // Reading the amounts moves time on by 30 frames, so anything that depends on the clock
        // has to be checked before this call.
        step(30);
        return {diceFrameText(TaiXiuBoard::kTagXiuTotalBet), diceFrameText(TaiXiuBoard::kTagTaiTotalBet),
                diceFrameText(TaiXiuBoard::kTagXiuMyBet), diceFrameText(TaiXiuBoard::kTagTaiMyBet)};
    }

    // Walks the whole list of sent messages, which these tests do not clear, so the count adds up
    // through a test: 1 after the bet, 2 after the refund, still 2 after another player's refund.
    std::vector<int> moneyRequests() const {
        std::vector<int> users;
        for (const DravoMessage& sent : client.sent().envelopes()) {
            if (sent.has_playermsg() && sent.playermsg().command() == GET_MONEY_PLAYER) {
                users.push_back(sent.playermsg().playerprofilerequest().userid());
            }
        }
        return users;
    }

    TaiXiuDialog* dialog = nullptr;
    TaiXiuBoard* board = nullptr;
};

TEST_F(TaiXiuRoutingTest, TheRoundStateDrivesTheDialogByStage) {
    struct Case {
        const char* name;
        int stage;
        std::vector<int> dice;
        TXBoardState state;
        std::vector<std::string> amounts;
    };
    // In the order of amounts(): Xỉu total 700, Tài total 5 000 000 000, own Xỉu 40, own Tài 30.
    const std::vector<std::string> counted = {"700", "5.000.000.000", "40", "30"};
    const std::vector<Case> cases = {
        {"betting", 0, {}, kTXBoardState_Betting, counted},
        {"result with dice", 1, {2, 5, 6}, kTXBoardState_Rolling, counted},
        {"result without dice", 1, {}, kTXBoardState_WaitingResult, counted},
        {"next round", 2, {}, kTXBoardState_WaitingNextRound, {"0", "0", "0", "0"}},
    };
    // The same window goes through the cases in order. The last one therefore has to replace the
    // amounts of the earlier rounds with zeros, although its message carries the same totals and
    // bets as theirs.
    for (const Case& c : cases) {
        postTaiXiu(kNewNotify_TaiXiu_GetData, round(c.stage, c.dice));
        EXPECT_EQ(dialog->getBoardState(), c.state) << c.name;
        EXPECT_EQ(dialog->getCurTaiXiuState(), c.stage) << c.name;
        EXPECT_EQ(dialog->getHistoryUrl(), "https://example.com/history");
        EXPECT_EQ(diceFrameText(TaiXiuBoard::kTagSession), text("Tài Xỉu Phiên") + " : #81");
        // The countdown is read before amounts() below lets frames pass, while it still equals the
        // 7 from the message.
        if (c.stage == 2) {
            EXPECT_EQ(dialog->getNextRoundTime(), 7);
            EXPECT_EQ(dialog->getNextRoundCountdown(), 7);
        }
        EXPECT_EQ(amounts(), c.amounts) << c.name;
    }
}

TEST_F(TaiXiuRoutingTest, ResultUpdateAndHistoryReachTheDialog) {
    MiniGameResultMessage message;
    for (int die : {1, 1, 4}) message.add_dicevalue(die);
    // Below the 32-bit minimum; cut to 32 bits it would come back as 1 294 967 296.
    message.set_deltagold(-3000000000LL);
    message.set_timeanimation(9);
    postTaiXiu(kNewNotify_TaiXiu_Result, TaiXiuGetResultObj::create(&message));
    EXPECT_EQ(dialog->getResultCash(), -3000000000LL) << "kept whole";
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Rolling);
    EXPECT_EQ(dialog->getCountdown(), 0);

    // An update has the same payload type as the full round state, so round() serves both codes.
    // Its player counts are added Tài first, which is why Xỉu shows 9 and Tài 12.
    postTaiXiu(kNewNotify_TaiXiu_UpdateData, round(0, {}));
    EXPECT_EQ(amounts(), (std::vector<std::string>{"700", "5.000.000.000", "40", "30"}));
    EXPECT_EQ(mainText(TaiXiuBoard::kTagXiuUserCount), "9");
    EXPECT_EQ(mainText(TaiXiuBoard::kTagTaiUserCount), "12");

    // The panel opens only in a window on show.
    dialog->openTXDialog();
    postTaiXiu(kNewNotify_TaiXiu_History, nullptr);
    EXPECT_TRUE(dialog->getHistoryPanel()->getPanelImage()->isVisible());
}

TEST_F(TaiXiuRoutingTest, AnAcceptedBetAndARefundAskForThePlayersMoney) {
    logIn();
    // The steps follow a player's bet: time is running, the Tài side is touched, the amount is set
    // and the request goes out. The server's acceptance is then posted by hand.
    dialog->startTimer(30);
    dialog->callBackTouchBtn(diceFrame()->getChildByTag(TaiXiuBoard::kTagTaiSelect),
                             engine::ui::Widget::TouchEventType::Ended);
    dialog->setBet(100);
    dialog->requestBetToServer();
    // Totals 800 on Tài and 600 on Xỉu, own 100 on Tài and 0 on Xỉu; read back Xỉu first this
    // gives 600, 800, 0, 100.
    postTaiXiu(kNewNotify_TaiXiu_Bet, bet(800, 600, 100, 0, 100));
    EXPECT_EQ(dialog->getMyBetTai(), 100);
    EXPECT_EQ(amounts(), (std::vector<std::string>{"600", "800", "0", "100"}));
    EXPECT_EQ(moneyRequests(), std::vector<int>{kMyUserId});

    // The refund goes to the side bet this round.
    dialog->resetStatus();
    postTaiXiu(kNewNotify_TaiXiu_CanCua, balancing(6000000000LL, 900, {kMyUserId}, 250));
    // Own Tài reads 250, not 350: resetStatus() has dropped the 100 bet before, while the side it
    // was placed on is still known to the refund.
    EXPECT_EQ(amounts(), (std::vector<std::string>{"900", "6.000.000.000", "0", "250"}));
    EXPECT_EQ(moneyRequests().size(), 2u);

    // The refund is for another user id. The totals must still change to 10 and 20, while the
    // player's own 250 stays.
    postTaiXiu(kNewNotify_TaiXiu_CanCua, balancing(10, 20, {kMyUserId + 1}, 250));
    EXPECT_EQ(amounts(), (std::vector<std::string>{"20", "10", "0", "250"}));
    EXPECT_EQ(moneyRequests().size(), 2u) << "no refund for the player: no money request";
}

TEST_F(TaiXiuRoutingTest, TheChatCodesFillTheBoardsChatList) {
    ChatBoxOpen history;
    for (const char* user : {"An", "Binh"}) {
        ChatBoxInfo* line = history.add_history();
        line->set_user(user);
        line->set_msg("hi");
    }
    NewChatController* chat = NewChatController::getInstance();
    post(chat, kNewNotify_Chat_Open, ChatBoxOpenObj::create(&history));
    post(chat, kNewNotify_Chat_Open, ChatBoxOpenObj::create(&history));
    EXPECT_EQ(board->getChatListView()->getItems().size(), 2u) << "a second opening replaces the first";
    post(chat, kNewNotify_Chat_Info, chatLine("Chi", "tai!"));
    // Closing the chat must leave the list alone: two lines from the opening and one new line make
    // the three expected below.
    post(chat, kNewNotify_Chat_Close, ChatBoxCloseObj::create(nullptr));
    ASSERT_EQ(board->getChatListView()->getItems().size(), 3u);
    auto* last = static_cast<engine::ui::RichText*>(board->getChatListView()->getItems().back());
    // A line is made of two elements, the name with a colon and a space, then the message.
    ASSERT_EQ(last->getElements().size(), 2u);
    EXPECT_EQ(last->getElements().at(0)->getText(), "Chi: ");
    EXPECT_EQ(last->getElements().at(1)->getText(), "tai!");

    ChatBoxOpen empty;
    // An opening replaces the list even when its history is empty, so the three lines go.
    post(chat, kNewNotify_Chat_Open, ChatBoxOpenObj::create(&empty));
    EXPECT_TRUE(board->getChatListView()->getItems().empty());
}

TEST_F(TaiXiuRoutingTest, OnlyTheScreenOnTopHandsEachCodeToTheWindowOnce) {
    logIn();
    // Tells whether a holder has a chart, not how many: the result is 1 even with two charts, and
    // 0 for a null holder.
    auto chartsOn = [](engine::Node* holder) {
        return holder != nullptr && holder->getChildByTag(SceneBase::kTagChartTaiXiu) != nullptr ? 1 : 0;
    };
    // The layered screen sits on top of the first one, so two screens are up when the codes are
    // posted. If both passed them on, the chat line and the money request would come twice.
    ProbeScreen* shop = ProbeScreen::create();
    screen->addChild(shop);
    post(NewChatController::getInstance(), kNewNotify_Chat_Info, chatLine("Chi", "tai!"));
    EXPECT_EQ(board->getChatListView()->getItems().size(), 1u);
    dialog->startTimer(30);
    dialog->setBet(100);
    dialog->requestBetToServer();
    postTaiXiu(kNewNotify_TaiXiu_Bet, bet(800, 600, 100, 0, 100));
    EXPECT_EQ(moneyRequests().size(), 1u);
    postTaiXiu(kNewNotify_TaiXiu_Chart, nullptr);
    EXPECT_EQ(chartsOn(shop) + chartsOn(screen), 1);
    EXPECT_EQ(chartsOn(shop), 1) << "the chart opens on the layered screen";

    shop->removeFromParent();
    // The earlier chart was on the layered screen and none on the first, so a chart found there
    // now must come from this second post.
    postTaiXiu(kNewNotify_TaiXiu_Chart, nullptr);
    EXPECT_EQ(chartsOn(screen), 1) << "handed back when the layered screen closes";

    engine::Scene* next = engine::Scene::create();
    ProbeScreen* incoming = ProbeScreen::create();
    next->addChild(incoming);
    director()->replaceScene(next, engine::SceneTransition::slideInFromRight(0.3f));
    // A third of the way into the 0.3 s slide, so the codes are posted while the change of screens
    // is still under way.
    advance(0.1f);
    post(NewChatController::getInstance(), kNewNotify_Chat_Info, chatLine("An", "xiu!"));
    postTaiXiu(kNewNotify_TaiXiu_Chart, nullptr);
    // One line from the start of the test and one from the slide; a third would mean that the line
    // was handed on twice.
    EXPECT_EQ(board->getChatListView()->getItems().size(), 2u) << "once during the slide";
    EXPECT_EQ(chartsOn(incoming), 1) << "on the incoming screen";
}

TEST_F(TaiXiuRoutingTest, APayloadOfAnotherKindIsIgnored) {
    // A bet object under the code for round data, then null under the code for a result. Neither
    // may change the window or crash it.
    postTaiXiu(kNewNotify_TaiXiu_GetData, bet(0, 0, 0, 0, 0));
    postTaiXiu(kNewNotify_TaiXiu_Result, nullptr);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingResult);
    // A result that was taken in would have set the countdown to 0, as the result test shows, so
    // this value tells that nothing was applied.
    EXPECT_EQ(dialog->getCountdown(), -1000);
}

}  // namespace
