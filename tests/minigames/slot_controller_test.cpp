/*
 * Drives the slot controller in both directions. Requests are called on it and the messages the
 * client sent are compared with expected ones written as protobuf text. Answers are built from
 * such text, or field by field for long lists, and handed to receive(); the tests then read the
 * controller's models and flags, and the notification spy that saw what was posted. The later
 * tests feed oversized lists and check that the model keeps a bounded number of entries and logs
 * little about the rest.
 */
#include <functional>
#include <limits>
#include <string>

#include "Controller/NewSlotMachineController/SlotMachineGetDataObj.h"
#include "Controller/NewSlotMachineController/SlotMachineMiniGameObj.h"
#include "Controller/NewSlotMachineController/SlotMachineResultObj.h"
#include "Controller/NewSlotMachineController/SlotMachineUpdateJackpotObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/WireList.h"
#include "minigames/SlotControllersFixture.h"
#include "support/LogCapture.h"

namespace {

// name labels a failure, send makes one call on the controller, and expected holds the whole
// message, so a field that is missing or extra also fails.
struct SlotRequestCase {
    const char* name;
    std::function<void(NewSlotMachineController*)> send;
    const char* expected;
};

// The bet of 5000000000 doesn't fit in 32 bits, so a narrowed amount on the way to the message
// would show.
const SlotRequestCase kSlotRequests[] = {
    {"data", [](NewSlotMachineController* c) { c->request_GetData(); }, "command: SLM_GET_DATA"},
    {"spin", [](NewSlotMachineController* c) { c->request_StartGame_V2(PAID_MONEY, 25, 5000000000LL); },
     "command: SLM_START_V2 startMsg { moneyType: PAID_MONEY numLine: 25 betMoney: 5000000000 }"},
    {"old spin", [](NewSlotMachineController* c) { c->request_StartGame(FREE_MONEY, 9, 100); },
     "command: SLM_START startMsg { moneyType: FREE_MONEY numLine: 9 betMoney: 100 }"},
    {"fruit", [](NewSlotMachineController* c) { c->request_OpenFruit(11); },
     "command: SLM_MINIGAME_SELECT_ITEM miniGameMsg { selectedIndex: 11 }"},
    {"gift", [](NewSlotMachineController* c) { c->request_OpenGift(2); },
     "command: SLM_MINIGAME_SELECT_GIFT miniGameMsg { selectedIndex: 2 }"},
    {"history", [](NewSlotMachineController* c) { c->request_History(); }, "command: SLM_HISTORY"},
    {"jackpot", [](NewSlotMachineController* c) { c->request_UpdateJackpot(PAID_MONEY, 1000); },
     "command: SLM_UPDATE_JACKPOT updateJackpotMsg { moneyType: PAID_MONEY betMoney: 1000 }"},
};

SlotMachineMessage answer(const std::string& text) { return SlotControllersTest::parsed<SlotMachineMessage>(text); }

}  // namespace

TEST_F(SlotControllersTest, EverySlotRequestCarriesItsCommandAndFields) {
    for (const SlotRequestCase& c : kSlotRequests) {
        // Counted before the call so that messages from earlier cases don't matter. The size check
        // below is an ASSERT because back() must not read an empty list or an older message.
        const size_t before = sentOf(SLOT_MACHINE_CMD).size();
        c.send(slot);
        const std::vector<DravoMessage> sent = sentOf(SLOT_MACHINE_CMD);
        ASSERT_EQ(sent.size(), before + 1) << c.name;
        expectSame(sent.back().slotmachinemsg(), parsed<SlotMachineMessage>(c.expected), c.name);
    }
}

// The payload's type has to belong to the controller's own area: a poker payload is refused by the
// slot controller and a slot payload by the poker one, even though the command is known. A caller
// therefore has to be ready for null.
TEST_F(SlotControllersTest, NoSlotMessageIsMadeForAPayloadOfNoRequestOrACommandOutsideTheArea) {
    EXPECT_EQ(slot->createMessage(SLM_START_V2, new MiniPokerStartMessage()), nullptr);
    EXPECT_EQ(slot->createMessage(99, nullptr), nullptr);
    EXPECT_EQ(poker->createMessage(MP_START, new SlotMachineStartMessage()), nullptr);
}

TEST_F(SlotControllersTest, DataAnswerKeepsOneLevelPerCompleteEntryAndTheLookupsFindThem) {
    // The third money type has no bet and no jackpot: two levels are read, and 11217 still comes.
    receive(
        answer("command: SLM_GET_DATA getDataMsg { items: [APPLE, WILD] moneyType: [FREE_MONEY, PAID_MONEY, "
               "PAID_MONEY] betMoney: [100, 5000000000] currentJackpot: [7000, 9000000000] "
               "minTimeAnimation: 2 maxTimeAnimation: 4 }"));

    EXPECT_EQ(spy->count(kNewNotify_SlotMachine_GetData), 1u);
    SlotMachineGetDataObj* data = slot->getDataObj();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getListMoneyObj().size(), 2u);
    EXPECT_EQ(data->getListSlotMachineItem(), (std::vector<SlotMachineItem>{APPLE, WILD}));
    EXPECT_EQ(data->getListBetMoney(PAID_MONEY), (std::vector<int64_t>{5000000000LL}));
    EXPECT_EQ(data->getCurrentJackpot(PAID_MONEY, 5000000000LL), 9000000000LL);
    // The bet of 100 exists, but for free money; a lookup needs both parts to match and otherwise
    // gives 0.
    EXPECT_EQ(data->getCurrentJackpot(PAID_MONEY, 100), 0);
    EXPECT_EQ(data->getCurrentJackpotDefault(FREE_MONEY), 7000);

    // An empty but present part replaces the old levels, so the lookups fall back to an empty list
    // and 0 instead of stale values.
    receive(answer("command: SLM_GET_DATA getDataMsg { }"));
    EXPECT_TRUE(slot->getDataObj()->getListBetMoney(FREE_MONEY).empty());
    EXPECT_EQ(slot->getDataObj()->getCurrentJackpotDefault(FREE_MONEY), 0);
}

TEST_F(SlotControllersTest, DataAnswerPostsBeforeItEndsThePlayStateButKeepsTheJackpotFlag) {
    slot->setIsPlaying(true);
    slot->setIsAutoRotate(true);
    slot->setIsBonusGame(true);
    slot->setIsFreeGamePlaying(true);
    slot->setIsJackpot(true);
    bool autoSpinWhilePosted = false;
    // The reaction runs inside receive(), at the moment of posting, so it samples the flag as a
    // listener would see it. Clearing the flags first would hide from listeners that auto spin had
    // been on.
    spy->setReaction([&](NotificationSpy&, int code, engine::Ref*) {
        if (code == kNewNotify_SlotMachine_GetData) autoSpinWhilePosted = slot->getIsAutoRotate();
    });

    receive(answer("command: SLM_GET_DATA getDataMsg { }"));

    EXPECT_TRUE(autoSpinWhilePosted);
    EXPECT_FALSE(slot->getIsPlaying());
    EXPECT_FALSE(slot->getIsAutoRotate());
    EXPECT_FALSE(slot->getIsBonusGame());
    EXPECT_FALSE(slot->getIsFreeGamePlaying());
    // A data answer says nothing about a jackpot, so this flag is left to the spin answers.
    EXPECT_TRUE(slot->getIsJackpot());
}

TEST_F(SlotControllersTest, SpinAnswerConvertsStopsReversesStripsAndSumsWins) {
    receive(
        answer("command: SLM_RESULT resultMsg { result { lineWin: [0, 24] moneyWin: [100, 250] "
               "moneyType: PAID_MONEY currentJackpot: 8000000000 resultIndex: [0, 10, 3, 5, 7] jackpot: true "
               "bigWin: true col1: [APPLE, GRAPE, ORANGE] col5: [SEVEN, WILD] } result { } }"));

    ASSERT_EQ(spy->count(kNewNotify_SlotMachine_Result), 1u);
    SlotMachineResultObj* result = slot->getResultObj();
    ASSERT_NE(result, nullptr);
    // The count takes in the first spin as well as the free one that follows it.
    ASSERT_EQ(result->getNumberFreeGame(), 2);
    SlotMachineResultItem* spin = result->getGameResult();
    // A stop s becomes 10 - s, so 0, 10, 3, 5, 7 turn into 10, 0, 7, 5, 3. The strips are reversed
    // to match, which is why the last symbol sent comes first.
    EXPECT_EQ(spin->getListResultItem(), (std::vector<int32_t>{10, 0, 7, 5, 3}));
    EXPECT_EQ(spin->getListItemCol_1(), (std::vector<SlotMachineItem>{ORANGE, GRAPE, APPLE}));
    EXPECT_EQ(spin->getListItemInColumn(4), (std::vector<SlotMachineItem>{WILD, SEVEN}));
    // Columns count from 0, so 4 is the fifth. An index outside the range, above or below, falls
    // back to the first column instead of reading past the end.
    EXPECT_EQ(spin->getListItemInColumn(5), spin->getListItemCol_1());
    EXPECT_EQ(spin->getListItemInColumn(-1), spin->getListItemCol_1());
    EXPECT_EQ(spin->getListLineWin(), (std::vector<int32_t>{0, 24}));
    EXPECT_EQ(spin->getSumMoneyWin(), 350);
    EXPECT_EQ(spin->getCurrentJackpot(), 8000000000LL);
    EXPECT_TRUE(spin->getIsBigWin());
    // A spin sent with no fields is kept as an item whose win is 0.
    EXPECT_EQ(result->getListResultItem()[1]->getSumMoneyWin(), 0);
    EXPECT_TRUE(slot->getIsJackpot());
    EXPECT_FALSE(slot->getIsBonusGame());

    // Removing one result brings the count down from 2 to 1.
    result->removeResultGameItem();
    EXPECT_EQ(result->getNumberFreeGame(), 1);
}

TEST_F(SlotControllersTest, TheSumOfASpinsWinsSaturatesAtTheLimits) {
    const struct {
        const char* wins;
        int64_t sum;
    } cases[] = {
        {"-9223372036854775808, -9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"9223372036854775807, 9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"9223372036854775807, -9223372036854775808, 1", 0},
        {"2147483647, 2147483647, -2147483648", 2147483646},
        {"0, 0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins);
        receive(answer(std::string("command: SLM_RESULT resultMsg { result { moneyWin: [") + c.wins + "] } }"));
        EXPECT_EQ(slot->getResultObj()->getGameResult()->getSumMoneyWin(), c.sum);
    }
}

TEST_F(SlotControllersTest, AStopOutsideTheStripIsDroppedInPlaceSoTheOtherReelsKeepTheirStops) {
    receive(answer("command: SLM_RESULT resultMsg { result { resultIndex: [1, 11, -1, 2, 10] } }"));

    // Valid stops run from 0 to 10: 1 becomes 9, 2 becomes 8 and 10 becomes 0, while 11 and -1
    // become kNoStop. The place in the list is the reel, so leaving the bad entries out would
    // shift the later stops to the wrong reels.
    EXPECT_EQ(slot->getResultObj()->getGameResult()->getListResultItem(),
              (std::vector<int32_t>{9, SlotMachineResultItem::kNoStop, SlotMachineResultItem::kNoStop, 8, 0}));
}

TEST_F(SlotControllersTest, BonusAndJackpotFlagsFollowEachSpinAnswer) {
    std::string twelveFruits = "itemMiniGame: [";
    // The first fruit goes in without a comma, which keeps the text a valid list.
    for (int i = 0; i < 12; ++i) twelveFruits += i == 0 ? "BONUS" : ", BONUS";
    twelveFruits += "]";
    receive(answer("command: SLM_RESULT resultMsg { result { jackpot: true } " + twelveFruits + " }"));
    EXPECT_TRUE(slot->getIsBonusGame());
    EXPECT_TRUE(slot->getIsJackpot());
    EXPECT_EQ(slot->getResultObj()->getListMiniGame().size(), 12u);

    // The second answer's first spin alone decides the jackpot; a later free spin's does not count.
    receive(answer("command: SLM_RESULT resultMsg { result { } result { jackpot: true } }"));
    // The second answer brings no fruits, so the bonus flag from the first one must not linger.
    EXPECT_FALSE(slot->getIsBonusGame());
    EXPECT_FALSE(slot->getIsJackpot());
}

TEST_F(SlotControllersTest, ASpinAnswerWithoutSpinsStillEndsTheWait) {
    // Set beforehand so that the last check shows the answer clearing a flag left from an earlier
    // spin.
    slot->setIsJackpot(true);
    receive(answer("command: SLM_RESULT resultMsg { }"));

    EXPECT_EQ(spy->count(kNewNotify_SlotMachine_Result), 1u);
    // The notification goes out even with no spin to show, so a listener has to check for null
    // before it reads the result.
    EXPECT_EQ(slot->getResultObj()->getGameResult(), nullptr);
    EXPECT_EQ(slot->getResultObj()->getNumberFreeGame(), 0);
    EXPECT_FALSE(slot->getIsJackpot());
}

TEST_F(SlotControllersTest, PicksAndJackpotUpdatesRideAsPayloads) {
    std::vector<std::string> seen;
    // Each payload is turned into text while it is being posted, so the test holds no pointer to
    // it afterwards. The cast picks the format: index and money for a pick, jackpot and player
    // count for an update.
    spy->setReaction([&](NotificationSpy&, int code, engine::Ref* payload) {
        if (auto* pick = dynamic_cast<SlotMachineMiniGameObj*>(payload)) {
            seen.push_back(std::to_string(code) + " " + std::to_string(pick->getSelectedIndex()) + " " +
                           std::to_string(pick->getWinMoney()) + (pick->isBoomb() ? " boom" : ""));
        } else if (auto* jackpot = dynamic_cast<SlotMachineUpdateJackpotObj*>(payload)) {
            seen.push_back(std::to_string(code) + " " + std::to_string(jackpot->getCurrentJackpot()) + " " +
                           std::to_string(jackpot->getCCU()));
        }
    });

    receive(answer("command: SLM_MINIGAME_SELECT_ITEM miniGameMsg { selectedIndex: 4 result: X3 winMoney: 300 }"));
    receive(answer("command: SLM_MINIGAME_SELECT_ITEM miniGameMsg { selectedIndex: 5 result: BOOM }"));
    receive(
        answer("command: SLM_MINIGAME_SELECT_GIFT miniGameMsg { selectedIndex: 1 winMoney: 7000000000 result: X5 }"));
    receive(
        answer("command: SLM_UPDATE_JACKPOT updateJackpotMsg { moneyType: PAID_MONEY currentJackpot: 123456 "
               "ccu: 1234 }"));

    // A fruit and a gift share one payload class and differ in the code, 11220 and 11221. The bomb
    // was sent without winMoney and reads as 0.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"11220 4 300", "11220 5 0 boom", "11221 1 7000000000", "11223 123456 1234"}));
}

// A bare command differs from one with an empty part: the empty getDataMsg above resets the data
// and posts, while here nothing is posted, the data object stays the same one and auto spin stays
// on.
TEST_F(SlotControllersTest, AnAnswerWithoutThePartItReadsChangesNothing) {
    slot->setIsAutoRotate(true);
    SlotMachineGetDataObj* data = slot->getDataObj();
    receive(answer("command: SLM_GET_DATA"));
    receive(answer("command: SLM_RESULT"));
    receive(answer("command: SLM_MINIGAME_SELECT_GIFT"));
    receive(answer("command: SLM_UPDATE_JACKPOT"));
    receive(answer("command: SLM_START"));
    receive(answer("command: SLM_START_V2"));

    EXPECT_TRUE(spy->codes().empty());
    EXPECT_EQ(slot->getDataObj(), data);
    EXPECT_TRUE(slot->getIsAutoRotate());
}

TEST_F(SlotControllersTest, HistoryAnswerReplacesTheRowsInServerOrder) {
    receive(
        answer("command: SLM_HISTORY history { session: 'a1' betMoney: 1234567 winMoney: -5 moneyType: "
               "PAID_MONEY time: 't' desc: 'd' username: 'lan' } history { session: 'a2' }"));
    engine::RefVector<SlotMachineHistoryObj> rows = slot->getListHistoryObj();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(0)->getSession(), "a1");
    EXPECT_EQ(rows.at(0)->getBetMoney(), 1234567);
    EXPECT_EQ(rows.at(0)->getDescription(), "d");
    EXPECT_EQ(rows.at(1)->getSession(), "a2");

    // For history, a bare command is a complete answer meaning no rows, so it clears the list and
    // still posts.
    receive(answer("command: SLM_HISTORY"));
    EXPECT_TRUE(slot->getListHistoryObj().empty());
    EXPECT_EQ(spy->count(kNewNotify_SlotMachine_History), 2u);
}

namespace {

// One list of a spin answer: how to fill it with `size` entries and how many the model kept.
struct SpinAnswerList {
    const char* name;
    // The number of entries the model may keep, used both as the largest size kept whole and as
    // the expected count past it.
    int bound;
    std::function<void(SlotMachineResultMessage*, int size)> fill;
    std::function<size_t(SlotMachineResultObj*)> kept;
};

// Returns the first spin and adds one only if there is none. The fillers call it in a loop, so
// without the check each entry would land in a new spin and no list would grow.
SlotMachineResultInfo* onlySpin(SlotMachineResultMessage* answer) {
    return answer->result_size() > 0 ? answer->mutable_result(0) : answer->add_result();
}

const SpinAnswerList kSpinAnswerLists[] = {
    {"spins", WireList::kResultSpins,
     [](SlotMachineResultMessage* answer, int size) {
         // The remainder keeps each stop within 0 to 10, so no entry is refused for its value and
         // the length is all that is tested.
         for (int i = 0; i < size; ++i) answer->add_result()->add_resultindex(i % 11);
     },
     [](SlotMachineResultObj* answer) { return static_cast<size_t>(answer->getNumberFreeGame()); }},
    {"fruits", WireList::kBonusFruits,
     [](SlotMachineResultMessage* answer, int size) {
         // Gives the answer one spin, so that the fruits don't arrive in an answer without spins.
         onlySpin(answer);
         for (int i = 0; i < size; ++i) answer->add_itemminigame(CHERRY);
     },
     [](SlotMachineResultObj* answer) { return answer->getListMiniGame().size(); }},
    {"winning lines", WireList::kPayLines,
     [](SlotMachineResultMessage* answer, int size) {
         // Line numbers wrap at 25 and stay within 0 to 24, however long the list gets.
         for (int i = 0; i < size; ++i) onlySpin(answer)->add_linewin(i % 25);
     },
     [](SlotMachineResultObj* answer) { return answer->getGameResult()->getListLineWin().size(); }},
    {"line wins", WireList::kPayLines,
     [](SlotMachineResultMessage* answer, int size) {
         for (int i = 0; i < size; ++i) onlySpin(answer)->add_moneywin(1);
     },
     [](SlotMachineResultObj* answer) { return answer->getGameResult()->getListMoneyWin().size(); }},
    {"stops", WireList::kReels,
     [](SlotMachineResultMessage* answer, int size) {
         for (int i = 0; i < size; ++i) onlySpin(answer)->add_resultindex(i % 11);
     },
     [](SlotMachineResultObj* answer) { return answer->getGameResult()->getListResultItem().size(); }},
    {"first strip", WireList::kStripSymbols,
     [](SlotMachineResultMessage* answer, int size) {
         for (int i = 0; i < size; ++i) onlySpin(answer)->add_col1(GRAPE);
     },
     [](SlotMachineResultObj* answer) { return answer->getGameResult()->getListItemCol_1().size(); }},
    {"last strip", WireList::kStripSymbols,
     [](SlotMachineResultMessage* answer, int size) {
         for (int i = 0; i < size; ++i) onlySpin(answer)->add_col5(GRAPE);
     },
     [](SlotMachineResultObj* answer) { return answer->getGameResult()->getListItemCol_5().size(); }},
};

}  // namespace

// A list at its bound is kept whole; past it the bound's entries are kept and the rest costs one log
// line, nothing per entry.
TEST_F(SlotControllersTest, EachListOfASpinAnswerIsReadUpToItsBoundAndLogsNothingPerEntryPastIt) {
    for (const SpinAnswerList& list : kSpinAnswerLists) {
        SCOPED_TRACE(list.name);
        size_t linesAtBound = 0;
        // The bound has to come first: it records how many lines an ordinary answer logs, and the
        // run with 10000 entries is measured against that number.
        for (const int size : {list.bound, 10000}) {
            SlotMachineMessage spin;
            spin.set_command(SLM_RESULT);
            list.fill(spin.mutable_resultmsg(), size);
            // Created after the message is filled and fresh for each size, so it sees the lines of
            // this one receive() and no others.
            const LogCapture log;
            receive(spin);
            EXPECT_EQ(list.kept(slot->getResultObj()), static_cast<size_t>(list.bound));
            if (size == list.bound) {
                linesAtBound = log.lines().size();
                EXPECT_FALSE(log.anyContains("entries, only the first"));
            } else {
                // Exactly one line more than at the bound, although thousands of entries were
                // dropped; a line per entry would break this at once.
                EXPECT_EQ(log.lines().size(), linesAtBound + 1);
                EXPECT_EQ(log.countContaining("entries, only the first"), 1u);
            }
        }
    }
}

TEST_F(SlotControllersTest, TheWinOfASpinIsTheSumOfTheLineWinsItKept) {
    SlotMachineMessage spin = answer("command: SLM_RESULT resultMsg { result { } }");
    // Five wins more than the bound are sent. Those 500 belong to entries that are dropped, so
    // they must not reach the sum, which has to agree with the list of line wins kept beside it.
    for (int i = 0; i < WireList::kPayLines + 5; ++i) spin.mutable_resultmsg()->mutable_result(0)->add_moneywin(100);
    receive(spin);
    EXPECT_EQ(slot->getResultObj()->getGameResult()->getSumMoneyWin(), 100 * WireList::kPayLines);
}
