#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "minigames/TaiXiuTestBed.h"

namespace {

constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

MiniGameMessage roundDetail(int32_t stage, int32_t betSeconds, int32_t nextRoundSeconds) {
    MiniGameMessage answer;
    answer.set_command(TAIXIU_GET_DATA);
    MiniGameData* data = answer.mutable_taixiudata();
    data->set_stage(stage);
    data->set_remainbettime(betSeconds);
    data->set_remainnextround(nextRoundSeconds);
    return answer;
}

MiniGameMessage withoutData(MiniGameCommand command) {
    MiniGameMessage answer;
    answer.set_command(command);
    return answer;
}

using TaiXiuRoundAnswersTest = TaiXiuTestBed;

TEST_F(TaiXiuRoundAnswersTest, AWaitThatIsOverAsksForTheNextRoundOnTheNextTick) {
    for (int32_t wait : {0, -5, kMin32}) {
        SCOPED_TRACE(wait);
        serverSends(MINI_GAME_CMD, roundDetail(kTaiXiuState_WaitingNextRound, 0, wait));
        const size_t before = countCommand(TAIXIU_GET_DATA);
        dialog->clock(1);
        EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 1);
        EXPECT_EQ(clockText(), "00:00");
        ticks(3);
        EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 1) << "once";
    }
}

TEST_F(TaiXiuRoundAnswersTest, BettingTimesAtTheLimitsNeitherWrapNorOverflow) {
    serverSends(MINI_GAME_CMD, roundDetail(kTaiXiuState_Betting, kMax32, 0));
    dialog->clock(1);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Betting);
    EXPECT_GT(dialog->getCountdown(), 0);

    serverSends(MINI_GAME_CMD, roundDetail(kTaiXiuState_Betting, kMin32, 0));
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingResult);
}

TEST_F(TaiXiuRoundAnswersTest, AnUnknownStageWaitsForTheNextRound) {
    for (int32_t stage : {7, -1, kMax32}) {
        SCOPED_TRACE(stage);
        serverSends(MINI_GAME_CMD, roundDetail(kTaiXiuState_Betting, 20, 0));
        serverSends(MINI_GAME_CMD, roundDetail(stage, 20, 4));
        EXPECT_EQ(dialog->getCurTaiXiuState(), kTaiXiuState_WaitingNextRound);
        EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingNextRound);
        EXPECT_EQ(dialog->getNextRoundCountdown(), 4);
    }
}

TEST_F(TaiXiuRoundAnswersTest, ADroppedAnswerAsksForTheDetailOnceAndItsDroppedAnswerAsksNothing) {
    const size_t before = countCommand(TAIXIU_GET_DATA);
    serverSends(MINI_GAME_CMD, withoutData(TAIXIU_RESULT));
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 1);
    serverSends(MINI_GAME_CMD, withoutData(TAIXIU_GET_DATA));
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 1) << "no loop";

    serverSends(MINI_GAME_CMD, withoutData(TAIXIU_GET_DATA));
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 2) << "each push asks once";
    serverSends(MINI_GAME_CMD, withoutData(TAIXIU_GET_DATA));
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 2);

    serverSends(MINI_GAME_CMD, withoutData(TAIXIU_RESULT));
    serverSends(MINI_GAME_CMD, roundDetail(kTaiXiuState_Betting, 20, 0));
    EXPECT_EQ(countCommand(TAIXIU_GET_DATA), before + 3);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Betting) << "the detail answered";
}

}  // namespace
