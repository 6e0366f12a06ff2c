/*
 * Answers history and chart requests with rows computed from the loop index, so the same request
 * brings the same rows every time. The request's content is not read. Both spin histories share
 * `fillSpins` and differ in envelope, command and description; the two Tài Xỉu answers share
 * `taiXiuMessage`.
 */
#include "DemoHistoryReplies.h"

#include <string>

#include "minigame.pb.h"
#include "minipoker.pb.h"
#include "slotmachine.pb.h"

namespace {

constexpr int kHistoryRows = 3;
constexpr int kChartRounds = 12;
constexpr int64_t kSpinBet = 1000;

void fillSpins(google::protobuf::RepeatedPtrField<SlotHistory>* rows, const char* game) {
    for (int row = 0; row < kHistoryRows; ++row) {
        SlotHistory* spin = rows->Add();
        spin->set_username(kDemoUserName);
        spin->set_betmoney(kSpinBet);
        // Rows 0 and 2 win nothing; row 1 wins 5000 on a bet of 1000.
        spin->set_winmoney(row % 2 == 0 ? 0 : 5 * kSpinBet);
        spin->set_moneytype(FREE_MONEY);
        // The row number is the last digit of the minute, giving 12:00 to 12:02; this holds for up
        // to ten rows.
        spin->set_time("28/12 12:0" + std::to_string(row));
        spin->set_session("#" + std::to_string(100 + row));
        spin->set_desc(game);
    }
}

DravoMessage taiXiuMessage(MiniGameCommand command) {
    DravoMessage message;
    message.set_msgtype(MINI_GAME_CMD);
    message.mutable_minigamemsg()->set_command(command);
    return message;
}

}  // namespace

Replies slotMachineHistoryAnswer(const DravoMessage&) {
    DravoMessage answer;
    answer.set_msgtype(SLOT_MACHINE_CMD);
    answer.mutable_slotmachinemsg()->set_command(SLM_HISTORY);
    fillSpins(answer.mutable_slotmachinemsg()->mutable_history(), "Slot");
    return {answer};
}

Replies miniPokerHistoryAnswer(const DravoMessage&) {
    DravoMessage answer;
    answer.set_msgtype(MINI_POKER_CMD);
    answer.mutable_minipokermsg()->set_command(MP_HISTORY);
    fillSpins(answer.mutable_minipokermsg()->mutable_history(), "Mini Poker");
    return {answer};
}

// A stake on Tài (0) and one on Xỉu (1), a round apart, the first won.
Replies taiXiuHistoryAnswer(const DravoMessage&) {
    DravoMessage answer = taiXiuMessage(TAIXIU_HISTORY);
    for (int row = 0; row < kHistoryRows; ++row) {
        MiniGameHistory* stake = answer.mutable_minigamemsg()->add_history();
        stake->set_session("#" + std::to_string(row + 1));
        // Sides alternate 0, 1, 0 over the three rows, and only the first has result 1.
        stake->set_bettype(row % 2);
        stake->set_betmoney(static_cast<int32_t>(kSpinBet));
        stake->set_result(row == 0 ? 1 : 0);
    }
    return {answer};
}

Replies taiXiuChartAnswer(const DravoMessage&) {
    DravoMessage answer = taiXiuMessage(TAIXIU_CHART);
    for (int round = 0; round < kChartRounds; ++round) {
        MiniChart* chart = answer.mutable_minigamemsg()->add_chart();
        chart->set_session("#" + std::to_string(round + 1));
        // The remainder keeps each die between 1 and 6, and the pattern repeats after six rounds.
        // Round 0 rolls 1, 1, 1, a total of 3 and result 1; round 1 rolls 2, 3, 6, a total of 11
        // and result 0.
        const int dice[] = {1 + round % 6, 1 + (round * 2) % 6, 1 + (round * 5) % 6};
        for (int die : dice) chart->add_dicevalue(die);
        chart->set_result(dice[0] + dice[1] + dice[2] >= 11 ? 0 : 1);
    }
    return {answer};
}
