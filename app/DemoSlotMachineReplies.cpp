/*
 * Answers the slot machine's requests with scripted outcomes built from the constant tables below,
 * so no random draw is involved. The data, jackpot poll and spin answers take their jackpots from
 * one table of bet levels. A spin settles its cost and wins on the session's ledger and, when its
 * turn comes, arms the bonus game by resetting the pick count and storing the currency. The box
 * and gift answers then rely on that stored state, so a bonus spin has to come before them.
 */
#include "DemoSlotMachineReplies.h"

#include <cstdint>
#include <iterator>

#include "slotmachine.pb.h"

namespace {

struct BetLevel {
    MoneyType moneyType;
    int64_t bet;
    int64_t jackpot;
};
// The jackpot is 5000 times the bet at each level, for example 100 * 5000 = 500000.
constexpr BetLevel kBetLevels[] = {
    {FREE_MONEY, 100, 500000}, {FREE_MONEY, 1000, 5000000}, {FREE_MONEY, 10000, 50000000}, {PAID_MONEY, 10, 50000}};

// Every reel stops at the same place; the three symbols in its window are these, top to bottom.
constexpr int kStop = 5;
// One row per reel, left to right. Wins are not worked out from these symbols: kLineWins states
// them separately, so a change here needs a matching change there.
constexpr SlotMachineItem kWindows[][3] = {{GRAPE, SEVEN, CHERRY},
                                           {APPLE, SEVEN, CHERRY},
                                           {ORANGE, SEVEN, CHERRY},
                                           {WATER_MELON, SEVEN, GRAPE},
                                           {STRAWBERRY, SEVEN, APPLE}};
// The rest of each strip, eleven symbols long.
constexpr SlotMachineItem kFiller[] = {APPLE, GRAPE, ORANGE, STRAWBERRY, WATER_MELON, CHERRY,
                                       APPLE, GRAPE, ORANGE, STRAWBERRY, WATER_MELON};

// Pay-line indices as the server counts them (the screen labels them from 1), and what each pays
// per unit of the bet per line.
struct LineWin {
    int line;
    int64_t multiple;
};
constexpr LineWin kLineWins[] = {{0, 200}, {2, 15}};

// The bonus game: the symbol on each of its twelve boxes, how many boxes open before the bomb and
// what each holds, and the gift's multiple of what the boxes held.
constexpr SlotMachineItem kBonusBoxes[] = {APPLE, GRAPE, ORANGE, STRAWBERRY, WATER_MELON, CHERRY,
                                           SEVEN, APPLE, GRAPE,  ORANGE,     STRAWBERRY,  CHERRY};
constexpr int kBonusSpinEvery = 3;
constexpr int kBonusBoxesOpened = 2;
constexpr int64_t kBonusBoxWin = 5000;
constexpr int kBonusGiftMultiple = 2;

// Matches on currency and bet together; a pair outside the table yields 0.
int64_t jackpotOf(MoneyType moneyType, int64_t bet) {
    for (const BetLevel& level : kBetLevels) {
        if (level.moneyType == moneyType && level.bet == bet) return level.jackpot;
    }
    return 0;
}

DravoMessage slotMachineAnswer(SlotMachineCommand command) {
    DravoMessage message;
    message.set_msgtype(SLOT_MACHINE_CMD);
    message.mutable_slotmachinemsg()->set_command(command);
    return message;
}

// A reel stopped at `kStop` shows that entry of its strip (in the server's order) at the bottom of
// its window and the two before it above.
void addStrips(SlotMachineResultInfo* spin) {
    // The order must match the rows of kWindows, since one index serves both.
    google::protobuf::RepeatedField<int>* strips[] = {spin->mutable_col1(), spin->mutable_col2(), spin->mutable_col3(),
                                                      spin->mutable_col4(), spin->mutable_col5()};
    for (size_t reel = 0; reel < std::size(strips); ++reel) {
        // The filler goes in first because Set only replaces entries that exist. With kStop 5,
        // entries 3, 4 and 5 are then overwritten, for reel 0 with GRAPE, SEVEN, CHERRY, and the
        // strip stays eleven long.
        for (SlotMachineItem item : kFiller) strips[reel]->Add(item);
        for (int row = 0; row < 3; ++row) strips[reel]->Set(kStop - row, kWindows[reel][2 - row]);
    }
}

}  // namespace

Replies slotMachineDataAnswer(const DravoMessage&) {
    DravoMessage answer = slotMachineAnswer(SLM_GET_DATA);
    SlotMachineGetDataMessage* data = answer.mutable_slotmachinemsg()->mutable_getdatamsg();
    // Three parallel lists: entries at the same index describe one bet level, so all three must
    // grow together.
    for (const BetLevel& level : kBetLevels) {
        data->add_moneytype(level.moneyType);
        data->add_betmoney(level.bet);
        data->add_currentjackpot(level.jackpot);
    }
    return {answer};
}

Replies slotMachineJackpotAnswer(const DravoMessage& request) {
    const SlotMachineUpdateJackpotMessage& asked = request.slotmachinemsg().updatejackpotmsg();
    DravoMessage answer = slotMachineAnswer(SLM_UPDATE_JACKPOT);
    SlotMachineUpdateJackpotMessage* jackpot = answer.mutable_slotmachinemsg()->mutable_updatejackpotmsg();
    // Currency and bet are echoed to show which level the figure belongs to.
    jackpot->set_moneytype(asked.moneytype());
    jackpot->set_betmoney(asked.betmoney());
    jackpot->set_currentjackpot(jackpotOf(asked.moneytype(), asked.betmoney()));
    jackpot->set_ccu(kDemoUsersOnline);
    return {answer};
}

Replies slotMachineSpinAnswer(const DravoMessage& request, DemoSession& session) {
    const SlotMachineStartMessage& asked = request.slotmachinemsg().startmsg();
    DravoMessage answer = slotMachineAnswer(SLM_RESULT);
    SlotMachineResultInfo* spin = answer.mutable_slotmachinemsg()->mutable_resultmsg()->add_result();
    // The net effect of the spin. A bet of 100 on 20 lines starts at -2000, then gains 200 * 100
    // and 15 * 100, so the ledger moves once by 19500.
    int64_t change = -asked.betmoney() * asked.numline();
    for (const LineWin& win : kLineWins) {
        spin->add_linewin(win.line);
        spin->add_moneywin(win.multiple * asked.betmoney());
        change += win.multiple * asked.betmoney();
    }
    session.ledger.move(session.userId, asked.moneytype(), change);
    spin->set_moneytype(asked.moneytype());
    spin->set_currentjackpot(jackpotOf(asked.moneytype(), asked.betmoney()));
    for (size_t reel = 0; reel < std::size(kWindows); ++reel) spin->add_resultindex(kStop);
    addStrips(spin);
    // The test sees the count before the increment: old counts 1, 4 and 7 pass, which are the
    // second, fifth and eighth spins when counting starts at 0.
    if (session.slotSpins++ % kBonusSpinEvery == 1) {
        session.bonusPicks = 0;
        // Kept for the box and gift answers, which credit this currency and read none from their
        // own requests.
        session.bonusMoneyType = asked.moneytype();
        for (SlotMachineItem box : kBonusBoxes)
            answer.mutable_slotmachinemsg()->mutable_resultmsg()->add_itemminigame(box);
    }
    return {answer};
}

Replies slotMachineBoxAnswer(const DravoMessage& request, DemoSession& session) {
    DravoMessage answer = slotMachineAnswer(SLM_MINIGAME_SELECT_ITEM);
    SlotMachineMiniGame* pick = answer.mutable_slotmachinemsg()->mutable_minigamemsg();
    pick->set_selectedindex(request.slotmachinemsg().minigamemsg().selectedindex());
    // The outcome depends on how many picks came before, not on which box was chosen: old counts 0
    // and 1 open, 2 and above hit the bomb, which credits nothing and leaves winmoney unset.
    const bool opens = session.bonusPicks++ < kBonusBoxesOpened;
    pick->set_result(opens ? X1 : BOOM);
    if (opens) {
        pick->set_winmoney(kBonusBoxWin);
        session.ledger.move(session.userId, session.bonusMoneyType, kBonusBoxWin);
    }
    return {answer};
}

Replies slotMachineGiftAnswer(const DravoMessage& request, DemoSession& session) {
    DravoMessage answer = slotMachineAnswer(SLM_MINIGAME_SELECT_GIFT);
    SlotMachineMiniGame* gift = answer.mutable_slotmachinemsg()->mutable_minigamemsg();
    gift->set_selectedindex(request.slotmachinemsg().minigamemsg().selectedindex());
    gift->set_result(X2);
    // A fixed sum, 2 * 2 * 5000 = 20000, taken from the constants and not from the picks counted.
    // It is credited on top of what the boxes already paid.
    gift->set_winmoney(kBonusGiftMultiple * kBonusBoxesOpened * kBonusBoxWin);
    session.ledger.move(session.userId, session.bonusMoneyType, gift->winmoney());
    return {answer};
}
