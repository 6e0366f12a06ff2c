/*
 * Feeds the Tai Xiu dialog answers that come too late, lack their data, name an unknown stage or
 * carry numbers at the limits of their types, and checks the labels, states and follow-up
 * requests. Small builders make the protobuf messages, serverSends delivers them, and ticks or
 * advance let countdowns and rolling labels run. The money tests share one table of extreme values
 * and run it through bet answers, round details, updates, results and refunds. Where a field has
 * 32 bits, both the message and the expected text use the value held to that range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Controller/NewTaiXiuController/TaiXiuChartObj.h"
#include "Utils/Utility.h"
#include "chat.pb.h"
#include "engine/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/RichText.h"
#include "minigames/TaiXiuTestBed.h"
#include "minigames/taixiu/DialogChartTaiXiu.h"

namespace {

constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

// Builds the answer to a detail request. Both times are set whatever the stage is, so a test can
// tell which of them the dialog goes by. The stage is a plain number so that unknown values can be
// sent as well.
MiniGameMessage roundDetail(int32_t stage, int32_t betSeconds, int32_t nextRoundSeconds) {
    MiniGameMessage answer;
    answer.set_command(TAIXIU_GET_DATA);
    MiniGameData* data = answer.mutable_taixiudata();
    data->set_stage(stage);
    data->set_remainbettime(betSeconds);
    data->set_remainnextround(nextRoundSeconds);
    return answer;
}

// Builds an answer that names its command but leaves its data unset. The dialog drops such an
// answer, which is what the tests on follow-up requests rely on.
MiniGameMessage withoutData(MiniGameCommand command) {
    MiniGameMessage answer;
    answer.set_command(command);
    return answer;
}

using TaiXiuRoundAnswersTest = TaiXiuTestBed;

TEST_F(TaiXiuRoundAnswersTest, AWaitThatIsOverAsksForTheNextRoundOnTheNextTick) {
    // A wait of zero or less is already over. The lowest value also checks that counting down from
    // it does not wrap round to a huge positive wait.
    for (int32_t wait : {0, -5, kMin32}) {
        SCOPED_TRACE(wait);
        serverSends(MINI_GAME_CMD, roundDetail(kTaiXiuState_WaitingNextRound, 0, wait));
        // Taken after the answer has been delivered, so only requests caused by ticks are counted.
        const size_t before = countCommand(TAIXIU_GET_DATA);
        dialog->clock(1);
        EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 1);
        EXPECT_EQ(clockText(), "00:00");
        ticks(3);
        EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 1) << "once";
    }
}

TEST_F(TaiXiuRoundAnswersTest, BettingTimesAtTheLimitsNeitherWrapNorOverflow) {
    // A float cannot hold 2147483647 and rounds it up to 2147483648, one past the range of int. A
    // time that passes through float therefore needs a limit before it becomes an int again.
    serverSends(MINI_GAME_CMD, roundDetail(kTaiXiuState_Betting, kMax32, 0));
    dialog->clock(1);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Betting);
    EXPECT_GT(dialog->getCountdown(), 0);

    // A negative betting time means that betting is over, so the state changes on delivery,
    // without a tick.
    serverSends(MINI_GAME_CMD, roundDetail(kTaiXiuState_Betting, kMin32, 0));
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingResult);
}

TEST_F(TaiXiuRoundAnswersTest, AnUnknownStageWaitsForTheNextRound) {
    for (int32_t stage : {7, -1, kMax32}) {
        SCOPED_TRACE(stage);
        // Starts each pass from a betting round, so that the state checked below must come from
        // the unknown stage and not from the pass before.
        serverSends(MINI_GAME_CMD, roundDetail(kTaiXiuState_Betting, 20, 0));
        // The message offers 20 seconds of betting and 4 until the next round. A countdown of 4
        // shows that the betting time was ignored.
        serverSends(MINI_GAME_CMD, roundDetail(stage, 20, 4));
        EXPECT_EQ(dialog->getCurTaiXiuState(), kTaiXiuState_WaitingNextRound);
        EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingNextRound);
        EXPECT_EQ(dialog->getNextRoundCountdown(), 4);
    }
}

TEST_F(TaiXiuRoundAnswersTest, ADroppedAnswerAsksForTheDetailOnceAndItsDroppedAnswerAsksNothing) {
    const size_t before = countCommand(TAIXIU_GET_DATA);
    // A result without its data cannot be shown, so the dialog asks for the full detail instead.
    serverSends(MINI_GAME_CMD, withoutData(TAIXIU_RESULT));
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 1);
    // This is the answer to that request, and it is empty as well. Asking again here would let two
    // sides with nothing to say exchange messages without end.
    serverSends(MINI_GAME_CMD, withoutData(TAIXIU_GET_DATA));
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 1) << "no loop";

    // The earlier request has been used up, so this empty detail counts as a new push and causes
    // one request. The next one is taken as its answer and causes none: the counts go +1, +1, +2,
    // +2.
    serverSends(MINI_GAME_CMD, withoutData(TAIXIU_GET_DATA));
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 2) << "each push asks once";
    serverSends(MINI_GAME_CMD, withoutData(TAIXIU_GET_DATA));
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 2);

    serverSends(MINI_GAME_CMD, withoutData(TAIXIU_RESULT));
    // A complete detail ends the exchange. The result before it caused the third request, and this
    // answer adds none.
    serverSends(MINI_GAME_CMD, roundDetail(kTaiXiuState_Betting, 20, 0));
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 3);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Betting) << "the detail answered";
}

TEST_F(TaiXiuRoundAnswersTest, ALongNameOrSessionKeepsWhatComesAfterIt) {
    std::string longText;
    for (int i = 0; i < 200; ++i) longText += "ễ";  // 600 bytes, past any line buffer
    ChatMessage chat;
    chat.set_command(CHAT_BOX_CHAT);
    chat.mutable_chat()->set_user(longText);
    chat.mutable_chat()->set_msg("hi");
    serverSends(CHAT_CMD, chat);
    auto* line = static_cast<engine::ui::RichText*>(board->getChatListView()->getItems().back());
    // The first element holds the name and its separator. Finding the colon after 600 bytes shows
    // that the text was not cut.
    EXPECT_EQ(line->getElements().at(0)->getText(), longText + ": ");

    MiniGameMessage round = roundDetail(kTaiXiuState_Betting, 20, 0);
    round.mutable_taixiudata()->set_session(longText);
    serverSends(MINI_GAME_CMD, round);
    EXPECT_EQ(inDiceFrame<engine::ui::Text>(TaiXiuBoard::kTagSession)->getString(),
              text("Tài Xỉu Phiên") + " : " + longText);

    MiniGameMessage chart;
    chart.set_command(TAIXIU_CHART);
    MiniChart* entry = chart.add_chart();
    entry->set_session(longText);
    entry->set_result(0);
    // The dice come after the session in the header, so a session that filled a fixed buffer would
    // push them out of the text.
    for (int die : {6, 5, 4}) entry->add_dicevalue(die);
    serverSends(MINI_GAME_CMD, chart);
    const std::vector<engine::Node*> charts = childrenTagged(SceneBase::kTagChartTaiXiu);
    // Must hold before the first element is read. It also shows that the answer opened one chart
    // and no more.
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(static_cast<DialogChartTaiXiu*>(charts[0])->getHeader()->getString(),
              "Phiên : #" + longText + " , Tài ( 6 - 5 - 4 )");
}

// Every answer that carries money, with values at the limits of their types: nothing overflows (the
// sanitizers watch) and each label ends on the amount the answer gave.
class TaiXiuMoneyExtremesTest : public TaiXiuTestBed {
protected:
    // Holds the ends of the 64-bit range, zero, and the two values around the 32-bit edge:
    // -2147483648 still fits in 32 bits, while 2147483648 is one too many.
    static constexpr int64_t kValues[] = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                                          -(int64_t{1} << 31), int64_t{1} << 31, 0};

    // Holds a value to the 32-bit range of the message fields: 2147483648 becomes 2147483647,
    // where a bare cast could turn it negative.
    static int32_t wire32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, kMin32, kMax32)); }
    // Expected texts come from the program's own formatter, so these tests check which amount is
    // shown and not how it is written.
    static std::string gold(int64_t value) { return Utility::convertGold(value, true); }
    std::string diceFrameText(int tag) const { return inDiceFrame<engine::ui::Text>(tag)->getString(); }
    // Each row starts from a fresh round (a session of its own): the labels roll from 0.
    void freshRound() {
        dialog->updateSessionText(std::to_string(++rounds));
        dialog->startTimer(30);
        dialog->updatTotalBettingMoneyWithNoEffect(0, 0);
        dialog->updateMyBettingMoneyWithNoEffect(0, 0);
    }
    // Waits for the rolling labels to finish before reading them. One value serves both sides
    // because the tests send the same total for each.
    void expectTotals(int64_t value) {
        advance(1.0f);
        EXPECT_EQ(diceFrameText(TaiXiuBoard::kTagTaiTotalBet), gold(value));
        EXPECT_EQ(diceFrameText(TaiXiuBoard::kTagXiuTotalBet), gold(value));
    }
    // Gives an empty string when no floating label exists, so a test can compare "nothing shown"
    // like ordinary text.
    std::string floatingMoney() const {
        auto* label = dynamic_cast<engine::Label*>(diceFrame()->getChildByTag(TaiXiuDialog::kTagFloatingMoney));
        return label != nullptr ? label->getString() : std::string();
    }

    // Counts up across the rows of one test. GoogleTest builds a new fixture for each test, so it
    // starts from zero every time.
    int rounds = 0;
};

TEST_F(TaiXiuMoneyExtremesTest, ABetAnswer) {
    for (int64_t value : kValues) {
        SCOPED_TRACE(value);
        freshRound();
        press(inDiceFrame(TaiXiuBoard::kTagTaiSelect));
        dialog->setBet(1000);
        press(inBetting(TaiXiuBoard::kTagBet));
        MiniGameMessage answer;
        answer.set_command(TAIXIU_BET);
        MiniGameBetMessage* bet = answer.mutable_betmsg();
        bet->add_betdata(1000);  // names the side of the stake
        // The stake is on Tai, so the extreme value goes to the Xiu entry, and its label is
        // checked against the held value.
        bet->add_betdata(wire32(value));
        bet->add_totalbetgold(value);
        bet->add_totalbetgold(value);
        bet->set_deltamoney(value);
        bet->set_curmoney(value);
        serverSends(MINI_GAME_CMD, answer);
        expectTotals(value);
        EXPECT_EQ(diceFrameText(TaiXiuBoard::kTagXiuMyBet), gold(wire32(value)));
        // The deduction is written with a minus whatever the sent amount is, zero included.
        EXPECT_EQ(floatingMoney(), "-" + gold(value));
        EXPECT_EQ(dialog->getMyBetTai(), 1000) << "the confirmed stake is the one sent";
        // Without this wait, the next pass could find the old label under the same tag.
        advance(3.1f);  // the floating deduction goes
    }
}

TEST_F(TaiXiuMoneyExtremesTest, ARoundDetailAndAPeriodicUpdate) {
    // Both commands carry the same data message and must lead to the same labels, so one body
    // tests the two.
    for (MiniGameCommand command : {TAIXIU_GET_DATA, TAIXIU_UPDATE_DATA}) {
        for (int64_t value : kValues) {
            SCOPED_TRACE(std::to_string(command) + " " + std::to_string(value));
            freshRound();
            MiniGameMessage answer = roundDetail(kTaiXiuState_Betting, 20, 0);
            answer.set_command(command);
            MiniGameData* data = answer.mutable_taixiudata();
            data->add_totalbetgold(value);
            data->add_totalbetgold(value);
            // The settings get the extreme values too. No label is compared for them here, so only
            // an overflow on the way would show.
            for (int i = 0; i < 5; ++i) data->add_settingdata(wire32(value));
            data->mutable_betmsg()->add_betdata(wire32(value));
            data->mutable_betmsg()->add_betdata(wire32(value));
            serverSends(MINI_GAME_CMD, answer);
            expectTotals(value);
            EXPECT_EQ(diceFrameText(TaiXiuBoard::kTagXiuMyBet), gold(wire32(value)));
        }
    }
}

TEST_F(TaiXiuMoneyExtremesTest, AResult) {
    for (int64_t value : kValues) {
        SCOPED_TRACE(value);
        freshRound();
        dialog->stateWaitingResult();  // a round's result comes once its betting is over
        MiniGameMessage answer;
        answer.set_command(TAIXIU_RESULT);
        MiniGameResultMessage* result = answer.mutable_resultmsg();
        for (int die : {1, 2, 3}) result->add_dicevalue(die);
        result->set_deltagold(value);
        result->set_endgold(value);
        serverSends(MINI_GAME_CMD, answer);
        // The sixth tick after a result is the one that floats the money. The two at the end of
        // the loop carry the walk on to the removal of the dice before the next pass.
        ticks(6);
        // A gain gets a plus and a loss a minus. Zero shows no label at all, hence the empty
        // string.
        const std::string expected = value > 0 ? "+" + gold(value) : value < 0 ? "-" + gold(value) : "";
        EXPECT_EQ(floatingMoney(), expected);
        ticks(2);
    }
}

TEST_F(TaiXiuMoneyExtremesTest, ABalancingRefund) {
    for (int64_t value : kValues) {
        SCOPED_TRACE(value);
        freshRound();
        press(inDiceFrame(TaiXiuBoard::kTagTaiSelect));
        dialog->setBet(1000);
        press(inBetting(TaiXiuBoard::kTagBet));
        // Confirms the stake first, so that the refund meets a player who really has a bet in this
        // round.
        serverAnswersBet(1000, 0);
        // Lets the labels finish rolling before they are set back to zero. The two checks that
        // follow make sure the later amounts come from the balancing message and not from the bet.
        advance(1.0f);
        dialog->updatTotalBettingMoneyWithNoEffect(0, 0);
        dialog->updateMyBettingMoneyWithNoEffect(0, 0);
        EXPECT_EQ(diceFrameText(TaiXiuBoard::kTagTaiTotalBet), "0");
        EXPECT_EQ(diceFrameText(TaiXiuBoard::kTagXiuTotalBet), "0");
        MiniGameMessage answer;
        answer.set_command(TAIXIU_CANCUA);
        MiniGameCanCua* balancing = answer.mutable_cancua();
        balancing->add_totalbetgold(value);
        balancing->add_totalbetgold(value);
        // User ids and refunds are parallel lists, so the player's own id in first place makes the
        // first refund theirs.
        balancing->add_lstuseridrefund(kMyUserId);
        balancing->add_lstmoneyrefund(wire32(value));
        serverSends(MINI_GAME_CMD, answer);
        expectTotals(value);
        EXPECT_EQ(diceFrameText(TaiXiuBoard::kTagTaiMyBet), gold(wire32(value)));
    }
}

TEST_F(TaiXiuMoneyExtremesTest, AChartOfDiceAtTheLimits) {
    // Three times 2147483647 is 6442450941, far past 32 bits, so the sum is held at 2147483647,
    // which is the die's own value. The lowest value behaves the same way and 0 adds up to 0, so
    // one expectation fits all three passes.
    for (int32_t die : {kMin32, kMax32, 0}) {
        SCOPED_TRACE(die);
        MiniGameMessage answer;
        answer.set_command(TAIXIU_CHART);
        for (int entry = 0; entry < 3; ++entry) {
            MiniChart* round = answer.add_chart();
            round->set_session("#" + std::to_string(entry));
            for (int i = 0; i < 3; ++i) round->add_dicevalue(die);
        }
        serverSends(MINI_GAME_CMD, answer);
        const engine::RefVector<TaiXiuChartObj> rounds = NewTaiXiuController::getInstance()->getListChartObj();
        // Still three on the second and third pass, so each chart answer replaces the list instead
        // of adding to it.
        ASSERT_EQ(rounds.size(), 3u);
        EXPECT_EQ(rounds.at(0)->getTotalScore(), die) << "three dice summed, held within the type";
    }
}

}  // namespace
