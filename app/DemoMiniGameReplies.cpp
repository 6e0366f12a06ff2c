/*
 * Answers the Tài Xỉu stake and the Mini Poker requests with fixed tables and a fixed winning
 * hand. Stakes and spins are the two that change the session: each moves the player's ledger
 * balance once and reports the total that the move returns. Tài Xỉu stakes also add up in the
 * session, while the pay table and jackpot answers read constants and the request alone.
 */
#include "DemoMiniGameReplies.h"

#include "minigame.pb.h"
#include "minipoker.pb.h"
#include "slotmachine.pb.h"

namespace {

constexpr int kTaiXiuPlayers[] = {12, 9};
// Indexed by side like the player counts above; the player's own stakes are added on top.
constexpr int64_t kTaiXiuOthersStakes[] = {2500000, 1800000};

// The first bet is also the base that the jackpots are scaled from.
constexpr int64_t kMiniPokerBets[] = {100, 1000};
constexpr int64_t kMiniPokerJackpot = 2000000;
struct PayRow {
    MPType hand;
    // Times the bet; a negative value marks a row without a fixed multiple, sent as -1.
    int64_t multiple;
    const char* name;
};
constexpr PayRow kPayTable[] = {{MP_THUNG_PHA_SANH_J, -1, "Thùng phá sảnh J"},
                                {MP_THUNG_PHA_SANH, 1000, "Thùng phá sảnh"},
                                {MP_TU_QUY, 150, "Tứ quý"},
                                {MP_CU_LU, 50, "Cù lũ"},
                                {MP_THUNG, 20, "Thùng"},
                                {MP_SANH, 13, "Sảnh"},
                                {MP_SAM, 8, "Sám"},
                                {MP_2DOI, 5, "Hai đôi"},
                                {MP_DOI_HON_J, 2, "Đôi J"}};
// Two pairs, fives and nines, and a king; the four cards of the pairs make the hand.
constexpr int kDealtCards[] = {12, 13, 28, 29, 45};
constexpr int kPairCards[] = {12, 13, 28, 29};
// Must equal the multiple of the MP_2DOI row in the pay table, or a spin would pay something other
// than the table shows.
constexpr int64_t kTwoPairsMultiple = 5;

DravoMessage taiXiuMessage(MiniGameCommand command) {
    DravoMessage message;
    message.set_msgtype(MINI_GAME_CMD);
    message.mutable_minigamemsg()->set_command(command);
    return message;
}

DravoMessage miniPokerMessage(MiniPokerCommand command) {
    DravoMessage message;
    message.set_msgtype(MINI_POKER_CMD);
    message.mutable_minipokermsg()->set_command(command);
    return message;
}

}  // namespace

Replies taiXiuStakeAnswer(const DravoMessage& request, DemoSession& session) {
    const auto& asked = request.minigamemsg().betmsg().betdata();
    int64_t staked = 0;
    // Bounded by the request as well as by the two sides: a missing side counts as no stake, and
    // extra entries are ignored.
    for (int side = 0; side < 2 && side < asked.size(); ++side) {
        // The session keeps the sum over all requests, while `staked` covers this one alone.
        // Staking 1000 and then 500 on one side shows 1500 there, but the second answer's change
        // is -500.
        session.taiXiuStakes[side] += asked.Get(side);
        staked += asked.Get(side);
    }
    DravoMessage answer = taiXiuMessage(TAIXIU_BET);
    MiniGameBetMessage* bet = answer.mutable_minigamemsg()->mutable_betmsg();
    for (int side = 0; side < 2; ++side) {
        bet->add_betdata(static_cast<int32_t>(session.taiXiuStakes[side]));
        bet->add_totalplayer(kTaiXiuPlayers[side]);
        bet->add_totalbetgold(kTaiXiuOthersStakes[side] + session.taiXiuStakes[side]);
    }
    bet->set_deltamoney(-staked);
    bet->set_curmoney(session.ledger.move(session.userId, FREE_MONEY, -staked));
    return {answer};
}

Replies miniPokerDataAnswer(const DravoMessage&) {
    DravoMessage answer = miniPokerMessage(MP_GET_DATA);
    MiniPokerGetDataMessage* data = answer.mutable_minipokermsg()->mutable_getdatamsg();
    for (int64_t bet : kMiniPokerBets) {
        MiniPokerReward* table = data->add_rewards();
        table->set_moneytype(FREE_MONEY);
        table->set_betmoney(bet);
        // Multiplying before dividing keeps the integer result exact: a bet of 100 gives 2000000,
        // a bet of 1000 gives 20000000.
        table->set_currentjackpot(kMiniPokerJackpot * bet / kMiniPokerBets[0]);
        for (const PayRow& row : kPayTable) {
            table->add_types(row.hand);
            // At a bet of 1000 the two-pairs row shows 5000.
            table->add_winmoney(row.multiple < 0 ? -1 : row.multiple * bet);
            table->add_textmptype()->add_lang(row.name);
        }
    }
    data->set_mintimeanimation(1);
    data->set_maxtimeanimation(2);
    data->set_jackpotresult(MPJ_NORMAL);
    return {answer};
}

Replies miniPokerJackpotAnswer(const DravoMessage& request) {
    const SlotMachineUpdateJackpotMessage& asked = request.minipokermsg().updatejackpotmsg();
    DravoMessage answer = miniPokerMessage(MP_UPDATE_JACKPOT);
    SlotMachineUpdateJackpotMessage* jackpot = answer.mutable_minipokermsg()->mutable_updatejackpotmsg();
    // The money type and bet are echoed, so the answer names the table that was asked about.
    jackpot->set_moneytype(asked.moneytype());
    jackpot->set_betmoney(asked.betmoney());
    jackpot->set_currentjackpot(kMiniPokerJackpot);
    jackpot->set_ccu(kDemoUsersOnline);
    return {answer};
}

Replies miniPokerSpinAnswer(const DravoMessage& request, DemoSession& session) {
    const MiniPokerStartMessage& asked = request.minipokermsg().startmsg();
    DravoMessage answer = miniPokerMessage(MP_RESULT);
    MiniPokerResultMessage* result = answer.mutable_minipokermsg()->mutable_resultmsg();
    result->set_moneytype(asked.moneytype());
    const int64_t win = kTwoPairsMultiple * asked.betmoney();
    result->set_winmoney(win);
    result->set_type(MP_2DOI);
    // Stake and win go through the ledger as one net move: a bet of 1000 wins 5000 and raises the
    // balance by 4000. The win field above stays gross.
    result->set_endmoney(session.ledger.move(session.userId, asked.moneytype(), win - asked.betmoney()));
    for (int card : kDealtCards) result->add_result(card);
    for (int card : kPairCards) result->add_highlight(card);
    result->set_currentjackpot(kMiniPokerJackpot);
    result->set_typejackpotresult(MPJ_NORMAL);
    return {answer};
}
