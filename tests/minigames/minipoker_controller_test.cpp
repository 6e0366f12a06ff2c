/*
 * Feeds the Mini Poker controller server answers, most of them written as protobuf text, and
 * checks the requests it sends, the data it keeps and the notifications it posts. No screen takes
 * part: receive hands an answer in, spy records the codes posted, and the getters on poker return
 * what was kept. A new pay table, history or result replaces the one before, so a test can send
 * several in a row.
 */
#include "Controller/NewMiniPokerController/MiniPokerGetDataObj.h"
#include "Controller/NewMiniPokerController/MiniPokerResultObj.h"
#include "Controller/NewSlotMachineController/SlotMachineUpdateJackpotObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/WireList.h"
#include "minigames/SlotControllersFixture.h"
#include "support/LogCapture.h"

namespace {

MiniPokerMessage answer(const std::string& text) { return SlotControllersTest::parsed<MiniPokerMessage>(text); }

// Five entries cover four different pairs of money type and bet. The last repeats chips at 1000
// with another jackpot, so a lookup shows which of the two it takes. Just the second entry has
// hands, wins and a name.
const char* kFourTables =
    "command: MP_GET_DATA getDataMsg { jackpotResult: MPJ_X3 imgHelp: ['vn.png', 'kh.png', 'en.png'] "
    "rewards { moneyType: FREE_MONEY betMoney: 100 currentJackpot: 1 } "
    "rewards { moneyType: PAID_MONEY betMoney: 1000 currentJackpot: 2 types: [MP_SANH, MP_THUNG] "
    "winMoney: [-1, 5000000000] textMPType { lang: ['Sảnh', 'kh', 'Straight'] } } "
    "rewards { moneyType: FREE_MONEY betMoney: 500 currentJackpot: 3 } "
    "rewards { moneyType: PAID_MONEY betMoney: 5000 currentJackpot: 4 } "
    "rewards { moneyType: PAID_MONEY betMoney: 1000 currentJackpot: 5 } }";

}  // namespace

TEST_F(SlotControllersTest, EveryMiniPokerRequestCarriesItsCommandAndFields) {
    poker->request_GetData();
    // 5000000000 does not fit in 32 bits, so a narrowed bet would change on its way into the
    // message.
    poker->request_StartGame(PAID_MONEY, 5000000000LL);
    poker->request_History();
    poker->request_UpdateJackpot(FREE_MONEY, 100);

    const std::vector<DravoMessage> sent = sentOf(MINI_POKER_CMD);
    // Must stop the test on a mismatch, because the loop below indexes expected by the number of
    // messages sent.
    ASSERT_EQ(sent.size(), 4u);
    const char* expected[] = {
        "command: MP_GET_DATA", "command: MP_START startMsg { moneyType: PAID_MONEY betMoney: 5000000000 }",
        "command: MP_HISTORY", "command: MP_UPDATE_JACKPOT updateJackpotMsg { moneyType: FREE_MONEY betMoney: 100 }"};
    for (size_t i = 0; i < sent.size(); ++i) {
        expectSame(sent[i].minipokermsg(), parsed<MiniPokerMessage>(expected[i]), expected[i]);
    }
}

TEST_F(SlotControllersTest, PayTableLookupsTakeTheFirstMatchAndFindNothingForAnUnknownBet) {
    receive(answer(kFourTables));

    ASSERT_EQ(spy->count(kNewNotify_MiniPoker_GetData), 1u);
    MiniPokerGetDataObj* data = poker->getDataObj();
    ASSERT_NE(data, nullptr);
    // The bet list keeps the order of the message and its repeats, so 1000 appears twice.
    EXPECT_EQ(data->getListBetMoney(PAID_MONEY), (std::vector<int64_t>{1000, 5000, 1000}));
    EXPECT_EQ(data->getListBetMoney(FREE_MONEY), (std::vector<int64_t>{100, 500}));
    // Two entries match, with jackpots 2 and 5, and the first one wins.
    EXPECT_EQ(data->getCurrentJackpot(PAID_MONEY, 1000), 2);
    // The bet of 1000 exists for chips but not for gold, so both parts of the key must match. The
    // table is then null and the jackpot 0.
    EXPECT_EQ(data->getMiniPokerRewardObj(FREE_MONEY, 1000), nullptr);
    EXPECT_EQ(data->getCurrentJackpot(FREE_MONEY, 1000), 0);
    EXPECT_EQ(data->getJackpotResult(), MPJ_X3);

    MiniPokerRewardObj* table = data->getMiniPokerRewardObj(PAID_MONEY, 1000);
    // Two hands and wins but one name: one complete row.
    ASSERT_EQ(table->getListMPTypes(), (std::vector<MPType>{MP_SANH}));
    EXPECT_EQ(table->getListWinMoney(), (std::vector<int64_t>{-1}));
    ASSERT_EQ(table->getListTextMpType().size(), 1u);
    // The name carries three languages, and the third is the one returned here.
    EXPECT_EQ(table->getListTextMpType()[0]->getString(), "Straight");
}

TEST_F(SlotControllersTest, HelpPictureFollowsTheInterfaceLanguage) {
    receive(answer(kFourTables));
    const struct {
        int language;
        const char* picture;
    } cases[] = {{0, "vn.png"}, {1, "kh.png"}, {2, "en.png"}};
    for (const auto& c : cases) {
        // The language changes after the answer has arrived, so the picture must be chosen at each
        // call and not when the answer is read.
        LanguageTables::useShipped(c.language);
        EXPECT_EQ(poker->getDataObj()->getImgHelp(), c.picture) << c.language;
    }

    receive(answer("command: MP_GET_DATA getDataMsg { }"));
    EXPECT_EQ(poker->getDataObj()->getImgHelp(), "");
    // Language 2 is still set from the loop, but the list has a single picture. The lookup falls
    // back to that one, while an empty list gives an empty string.
    receive(answer("command: MP_GET_DATA getDataMsg { imgHelp: 'only.png' }"));
    EXPECT_EQ(poker->getDataObj()->getImgHelp(), "only.png");
}

TEST_F(SlotControllersTest, HighlightedCardsBecomeReelPositionsInTheServersOrder) {
    receive(
        answer("command: MP_RESULT resultMsg { result: [12, 40, 7, 33, 51] highlight: [33, 12] type: MP_2DOI "
               "winMoney: 4000000000 typeJackpotResult: MPJ_X2 }"));
    ASSERT_EQ(spy->count(kNewNotify_MiniPoker_Result), 1u);
    MiniPokerResultObj* result = poker->getResultObj();
    // Card 33 sits at position 3 and card 12 at position 0, and the highlight list names 33 first,
    // which gives 3, 0.
    EXPECT_EQ(result->getListHighLightCardIndex(), (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(result->getWinMoney(), 4000000000LL);
    EXPECT_EQ(result->getTypeJackpotResult(), MPJ_X2);
    EXPECT_FALSE(poker->getIsPlaying());

    // Card 5 was not dealt, so it has no position to give.
    receive(answer("command: MP_RESULT resultMsg { result: [12, 40, 7, 33, 51] highlight: [5] }"));
    EXPECT_TRUE(poker->getResultObj()->getListHighLightCardIndex().empty());
}

TEST_F(SlotControllersTest, MiniPokerDataAnswerPostsThenEndsThePlayState) {
    poker->setIsPlaying(true);
    poker->setIsAutoRotate(true);
    bool playingWhilePosted = false;
    // The reaction runs while the notification is being posted, which is the only time to see that
    // the play state has not ended yet.
    spy->setReaction([&](NotificationSpy&, int code, engine::Ref*) {
        if (code == kNewNotify_MiniPoker_GetData) playingWhilePosted = poker->getIsPlaying();
    });

    receive(answer("command: MP_GET_DATA getDataMsg { }"));

    EXPECT_TRUE(playingWhilePosted);
    EXPECT_FALSE(poker->getIsPlaying());
    EXPECT_FALSE(poker->getIsAutoRotate());
}

TEST_F(SlotControllersTest, MiniPokerHistoryAndJackpotAnswersReachTheScreens) {
    long long jackpotSeen = 0;
    spy->setReaction([&](NotificationSpy&, int code, engine::Ref* payload) {
        // Other notifications carry other payloads or none, and the cast then gives null.
        auto* update = dynamic_cast<SlotMachineUpdateJackpotObj*>(payload);
        if (code == kNewNotify_MiniPoker_UpdateJackpot && update) jackpotSeen = update->getCurrentJackpot();
    });
    receive(answer("command: MP_HISTORY history { session: 's1' } history { session: 's2' }"));
    EXPECT_EQ(poker->getListHistoryObj().size(), 2u);
    receive(answer("command: MP_HISTORY"));
    EXPECT_TRUE(poker->getListHistoryObj().empty());
    receive(answer("command: MP_UPDATE_JACKPOT updateJackpotMsg { currentJackpot: 9000000000 ccu: 3 }"));
    receive(answer("command: MP_UPDATE_JACKPOT"));

    // Four answers give three notifications: an empty history is still posted, but a jackpot
    // answer without its body is not.
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_MiniPoker_History, kNewNotify_MiniPoker_History,
                                              kNewNotify_MiniPoker_UpdateJackpot}));
    EXPECT_EQ(jackpotSeen, 9000000000LL);
}

TEST_F(SlotControllersTest, EachReelIsHighlightedAtMostOnceAndOnlyForACardItWasDealt) {
    const struct {
        const char* name;
        const char* cards;
        std::vector<int32_t> positions;
    } cases[] = {
        {"a card dealt twice, highlighted once", "result: [7, 7, 9, 1, 2] highlight: [7]", {0}},
        {"a card dealt twice, highlighted twice", "result: [7, 7, 9, 1, 2] highlight: [7, 9, 7]", {0, 2, 1}},
        {"a card highlighted twice, dealt once", "result: [12, 40, 7, 33, 51] highlight: [33, 33, 12]", {3, 0}},
        {"ids outside the deck", "result: [60, -1, 7, 33, 51] highlight: [60, -1, 7]", {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        receive(answer(std::string("command: MP_RESULT resultMsg { ") + c.cards + " }"));
        EXPECT_EQ(poker->getResultObj()->getListHighLightCardIndex(), c.positions);
    }
}

// The five reels bound both lists: a result of thousands of cards keeps five of each and logs one
// line for the rest of each list.
TEST_F(SlotControllersTest, AMiniPokerResultKeepsFiveDealtAndFiveHandCards) {
    // The first size fills the reels exactly and must log nothing about dropped entries. The
    // second goes far past them and logs two such lines, one for each list.
    for (const int size : {WireList::kReels, 60000}) {
        SCOPED_TRACE(size);
        MiniPokerMessage result;
        result.set_command(MP_RESULT);
        for (int i = 0; i < size; ++i) {
            // The ids repeat every 52 cards, so the first five are 0 to 4 in both lists and each
            // lands on its own reel.
            result.mutable_resultmsg()->add_result(i % 52);
            result.mutable_resultmsg()->add_highlight(i % 52);
        }
        const LogCapture log;
        receive(result);
        EXPECT_EQ(poker->getResultObj()->getListCardIdResult().size(), static_cast<size_t>(WireList::kReels));
        EXPECT_EQ(poker->getResultObj()->getListCardIdHighlight().size(), static_cast<size_t>(WireList::kReels));
        EXPECT_EQ(poker->getResultObj()->getListHighLightCardIndex(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
        EXPECT_EQ(log.countContaining("entries, only the first"), size > WireList::kReels ? 2u : 0u);
        // Bounds the whole log, so a line for each dropped card would fail here.
        EXPECT_LT(log.lines().size(), 30u);
    }
}
