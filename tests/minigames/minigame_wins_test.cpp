/*
 * Checks that a win is paid to the balance exactly once, whatever interrupts its display on the
 * slot machine and Mini Poker screens. Each test asks for a spin, feeds the server's answer, steps
 * the display to a chosen moment and then leaves the screen or has the server state a new total.
 * The balance is read at once and, in the tests that leave, again some seconds later, so that both
 * a lost win and a win paid twice show up. Helpers that bring a screen to its moment also return
 * the wins to expect, which keeps the amounts next to the answers they come from.
 */
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/TouchInjector.h"
#include "minigames/MiniGameRoads.h"
#include "minigames/MiniPokerScreenTest.h"
#include "minigames/SlotScreenTest.h"
#include "minigames/common/PanelMiniPokerMyMoney.h"
#include "minigames/common/PanelSlotMyMoney.h"
#include "minigames/slotmachine/PanelSlotMoneyType.h"
#include "scenes/Main/NewMainScene.h"

namespace {

// ---- the slot machine ----

enum class SlotMoment { FirstLines, FreeSpinBanner, LastFreeSpin };

// One point in the display of a long answer at which back is tapped. The name becomes the suffix
// of the test's name, so it must be unique and hold only letters, digits and underscores.
struct SlotBackCase {
    const char* name;
    SlotMoment moment;
};

// An answer at the bounds of what the screen takes: 100 spins of 25 winning lines, each line 100.
class SlotAnswerAtItsBoundsTest : public SlotScreenTest, public ::testing::WithParamInterface<SlotBackCase> {
protected:
    static constexpr int kSpins = 100;
    static constexpr int kLines = 25;
    // 100 spins x 25 lines x 100 = 250000. The int64_t factor comes first so that the whole
    // product is computed in 64 bits.
    static constexpr int64_t kWins = int64_t{kSpins} * kLines * 100;

    static SlotMachineMessage answerAtTheBounds() {
        std::vector<int> lines;
        for (int line = 0; line < kLines; ++line) lines.push_back(line);
        return result(std::vector<std::vector<int>>(kSpins, lines));
    }
    // Counts spins by the sound played as each one starts, so the count reaches 100 when the last
    // spin begins, not when it ends.
    size_t spinsShown() const {
        return engine::AudioEngine::getInstance()->countPlays("Sound/slot_machine/push_button.mp3");
    }
    // The child pointer converts to bool: a null one means that no banner is up.
    bool freeSpinBannerUp() const {
        return machine->getBackground()->getChildByTag(NewSlotMachineScene::kTagFreeBanner);
    }
    // Steps frames until `reached`, for at most the answer's whole play.
    void until(const std::function<bool()>& reached) {
        // The bound of 144000 frames keeps a display that never reaches the condition from hanging
        // the run. The assertion below then fails, but a fatal assertion returns from this helper
        // only, not from the test that called it.
        for (int frame = 0; frame < 2400 * 60 && !reached(); ++frame) step();
        ASSERT_TRUE(reached());
    }
    bool leaveRefused() const { return toastSays(machine, text("Bạn không thể thoát game khi đang chơi!")); }
};

}  // namespace

// Back must not wait for a long answer to play out: the wins still to be shown are paid as the
// screen goes, on top of those already paid.
TEST_P(SlotAnswerAtItsBoundsTest, BackLeavesAtOnceAndEveryWinIsCreditedOnce) {
    tap(NewSlotMachineScene::SLOT_BTN_ROTATE);
    serverSends(SLOT_MACHINE_CMD, answerAtTheBounds());
    // The three moments differ in how much has been credited before back is tapped, from little or
    // nothing up to the wins of 99 spins, yet the final sum has to be the same.
    switch (GetParam().moment) {
        case SlotMoment::FirstLines:
            untilReelsStop();
            advance(0.7f * 3);
            break;
        case SlotMoment::FreeSpinBanner:
            until([this] { return freeSpinBannerUp(); });
            break;
        case SlotMoment::LastFreeSpin:
            // The hundredth start sound marks the last free spin. Its reels must then stop before
            // its lines can be shown.
            until([this] { return spinsShown() == kSpins; });
            untilReelsStop();
            advance(0.7f * 3);
            break;
    }
    // Guards the setup: had the display already ended, back would leave in any case and the test
    // would prove nothing.
    ASSERT_TRUE(slot->getIsPlaying()) << "the answer is still on show";
    // Taken just before the tap, so the one extra scene change is the one that back causes.
    const size_t changes = sceneChanges().size();
    tap(NewSlotMachineScene::SLOT_BTN_BACK);
    step();
    ASSERT_EQ(sceneChanges().size(), changes + 1);
    EXPECT_TRUE(runningSceneShows<NewMainScene>()) << "the lobby at once";
    // The full 250000 is due right after the change of scene, although in the first case nearly
    // all of the spins were never shown.
    EXPECT_EQ(gold(), kGold + kWins);
    // Gives a credit still pending from the screen that was left time to land. The balance must
    // not move again.
    advance(5.0f);
    EXPECT_EQ(gold(), kGold + kWins) << "each win once";
    EXPECT_FALSE(slot->getIsFreeGamePlaying());
}

INSTANTIATE_TEST_SUITE_P(Moments, SlotAnswerAtItsBoundsTest,
                         ::testing::Values(SlotBackCase{"DuringTheFirstLines", SlotMoment::FirstLines},
                                           SlotBackCase{"UnderTheFreeSpinBanner", SlotMoment::FreeSpinBanner},
                                           SlotBackCase{"DuringTheLastFreeSpin", SlotMoment::LastFreeSpin}),
                         [](const ::testing::TestParamInfo<SlotBackCase>& info) {
                             return std::string(info.param.name);
                         });

// The waits that bound themselves are still waited for: a spin's request out ends by its answer or its
// time-out, a bonus game by its countdowns and picks.
TEST_F(SlotAnswerAtItsBoundsTest, BackIsRefusedWhileASpinIsOutAndDuringABonusGame) {
    tap(NewSlotMachineScene::SLOT_BTN_ROTATE);
    tap(NewSlotMachineScene::SLOT_BTN_BACK);
    step();
    // No answer has come yet, so there is no win that could be settled on leaving: the tap gives a
    // toast and the first scene stays the only one.
    EXPECT_TRUE(leaveRefused());
    EXPECT_EQ(sceneChanges().size(), 1u) << "with a spin out";

    // Answers the open spin with a win on one line and a second argument that brings up the bonus
    // game asserted below.
    serverSends(SLOT_MACHINE_CMD, result({{0}}, 12));
    untilReelsStop();
    advance(0.7f * 2 + 2.1f);
    ASSERT_TRUE(machine->getFruits()[0]->isVisible()) << "the fruit game";
    tap(NewSlotMachineScene::SLOT_BTN_BACK);
    step();
    EXPECT_EQ(sceneChanges().size(), 1u) << "in a bonus game";
    // The line's 100 has already been credited while the bonus game holds the player on the
    // screen.
    EXPECT_EQ(gold(), kGold + 100);
}

namespace {

// The states in which a slot win may still be unpaid: its label rising, its reels rolling, later
// free spins of the same answer, or a second answer kept behind the one on show.
enum class SlotShown { LabelRising, ReelsRolling, FreeSpinsToCome, KeptAnswerToCome };

const char* nameOf(SlotShown shown) {
    switch (shown) {
        case SlotShown::LabelRising:
            return "TheWinLabelRising";
        case SlotShown::ReelsRolling:
            return "TheReelsRolling";
        case SlotShown::FreeSpinsToCome:
            return "FreeSpinsToCome";
        case SlotShown::KeptAnswerToCome:
            return "AKeptAnswerToCome";
    }
    // Reached by no enumerator. It gives the function a value on the path that follows the switch.
    return "";
}

// Crosses each state of the display with each road off the screen. Since the base is already a
// fixture, the parameter comes in through WithParamInterface.
class SlotWinLandsOnceTest : public MiniGameRoads<SlotScreenTest>,
                             public ::testing::WithParamInterface<std::tuple<SlotShown, Road>> {
protected:
    // Works on its own copy of the answer and names the money type on the first result alone, so
    // the answer must hold at least one result.
    static SlotMachineMessage named(SlotMachineMessage answer, MoneyType type) {
        answer.mutable_resultmsg()->mutable_result(0)->set_moneytype(type);
        return answer;
    }
    // Puts the screen at the moment; the wins of every answer taken, each once.
    Wins showWin(SlotShown shown) {
        tap(NewSlotMachineScene::SLOT_BTN_ROTATE);
        switch (shown) {
            case SlotShown::LabelRising:
                serverSends(SLOT_MACHINE_CMD, result({{0, 24}}));
                untilReelsStop();
                advance(0.7f * 3 + 0.5f);
                return {200, 0};
            case SlotShown::ReelsRolling:
                serverSends(SLOT_MACHINE_CMD, result({{0, 24}}));
                return {200, 0};
            case SlotShown::FreeSpinsToCome:
                // A paid spin of two lines and two free spins of one line each: 200 + 100 + 100 =
                // 400. The wait below ends after the paid 200 has landed, so 200 is still to come.
                serverSends(SLOT_MACHINE_CMD, result({{0, 24}, {0}, {24}}));
                untilReelsStop();
                advance(0.7f * 3 + 2.1f);
                EXPECT_EQ(gold(), kGold + 200) << "the paid spin's win has landed";
                return {400, 0};
            case SlotShown::KeptAnswerToCome:
                // A gold spin given up, then a chip spin out: the gold answer is shown, the chip one kept.
                advance(NewSlotMachineScene::kAnswerTimeoutSeconds + 0.1f);
                engine::TouchInjector::tap(engine::NodeQuery::findByType<PanelSlotMoneyType>(machine)->getChipButton());
                tap(NewSlotMachineScene::SLOT_BTN_ROTATE);
                // The order of the two sends matters: the first answer goes on show and the second
                // has to wait behind it. One gold line gives 100, two chip lines give 200, hence
                // {100, 200}.
                serverSends(SLOT_MACHINE_CMD, named(result({{0}}), FREE_MONEY));
                serverSends(SLOT_MACHINE_CMD, named(result({{0, 24}}), PAID_MONEY));
                return {100, 200};
        }
        return {};
    }
};

}  // namespace

TEST_P(SlotWinLandsOnceTest, EveryWinOfTheAnswersTakenLandsOnceWhicheverWayTheScreenGoes) {
    const Wins wins = showWin(std::get<0>(GetParam()));
    // The win must still be on display here, or the road taken next would have nothing left to
    // settle.
    ASSERT_TRUE(slot->getIsPlaying());
    goBy(std::get<1>(GetParam()), machine, [this] { tap(NewSlotMachineScene::SLOT_BTN_BACK); });
    // Both balances are compared, so a win credited to the wrong money type fails on two counts.
    EXPECT_EQ(balance(FREE_MONEY), kGold + wins.gold);
    EXPECT_EQ(balance(PAID_MONEY), kChip + wins.chip);
    advance(5.0f);
    EXPECT_EQ(balance(FREE_MONEY), kGold + wins.gold) << "each once";
    EXPECT_EQ(balance(PAID_MONEY), kChip + wins.chip) << "each once";
}

// Four states by four roads give 16 tests, each named by its state, an underscore and its road.
INSTANTIATE_TEST_SUITE_P(ShownAndRoads, SlotWinLandsOnceTest,
                         ::testing::Combine(::testing::Values(SlotShown::LabelRising, SlotShown::ReelsRolling,
                                                              SlotShown::FreeSpinsToCome, SlotShown::KeptAnswerToCome),
                                            ::testing::Values(Road::Back, Road::Join, Road::LogOut,
                                                              Road::LostConnectionNotice)),
                         [](const ::testing::TestParamInfo<std::tuple<SlotShown, Road>>& info) {
                             return std::string(nameOf(std::get<0>(info.param))) + "_" +
                                    nameOf(std::get<1>(info.param));
                         });

namespace {

class SlotStatedTotalTest : public MiniGameRoads<SlotScreenTest>, public ::testing::WithParamInterface<StatedBy> {};

}  // namespace

// The server keeps the balance: a total it states after the answer holds the answer's win.
TEST_P(SlotStatedTotalTest, ATotalStatedDuringTheDisplayHoldsTheWin) {
    // The total stated below already includes the 200. If the display added its win on top, the
    // balance would end at kGold + 400.
    tap(NewSlotMachineScene::SLOT_BTN_ROTATE);
    serverSends(SLOT_MACHINE_CMD, result({{0, 24}}));
    untilReelsStop();
    advance(0.7f);
    serverStates(GetParam(), kGold + 200);
    if (GetParam() == StatedBy::MoneyAnswerThenJoin) {
        // Accepting the invitation leaves during the display, so there is no panel to read
        // afterwards and only the balance is checked.
        acceptAnInvitation(machine);
    } else {
        // Lets the rest of the display run out, so that a second credit would have had its chance
        // before the panel and the balance are read.
        advance(0.7f * 2 + 2.5f);
        EXPECT_EQ(machine->getMyMoneyPanel()->getShownMoney(), kGold + 200);
    }
    EXPECT_EQ(gold(), kGold + 200);
}

INSTANTIATE_TEST_SUITE_P(Answers, SlotStatedTotalTest,
                         ::testing::Values(StatedBy::MoneyAnswer, StatedBy::MoneyAnswerThenJoin,
                                           StatedBy::ReconnectLogIn),
                         [](const ::testing::TestParamInfo<StatedBy>& info) {
                             return std::string(nameOf(info.param));
                         });

// ---- Mini Poker ----

namespace {

// Mini Poker has no free spins, so one answer carries one win and three states are enough.
enum class PokerShown { LabelRising, CardsRolling, KeptAnswerToCome };

const char* nameOf(PokerShown shown) {
    switch (shown) {
        case PokerShown::LabelRising:
            return "TheWinLabelRising";
        case PokerShown::CardsRolling:
            return "TheCardsRolling";
        case PokerShown::KeptAnswerToCome:
            return "AKeptAnswerToCome";
    }
    return "";
}

class PokerWinLandsOnceTest : public MiniGameRoads<MiniPokerScreenTest>,
                              public ::testing::WithParamInterface<std::tuple<PokerShown, Road>> {
protected:
    // A two-pair answer with fixed cards and no highlighted ones; the tests vary just its win and
    // the money type it names.
    static MiniPokerMessage pairs(int64_t win, MoneyType named = FREE_MONEY) {
        MiniPokerMessage answer = result(MP_2DOI, win, {12, 40, 7, 33, 51}, {});
        answer.mutable_resultmsg()->set_moneytype(named);
        return answer;
    }
    int64_t gold() const { return balance(FREE_MONEY); }
    Wins showWin(PokerShown shown) {
        tap(NewMiniPokerScene::MINI_POKER_BTN_ROTATE);
        switch (shown) {
            case PokerShown::LabelRising:
                serverSends(MINI_POKER_CMD, pairs(200));
                // Stops on the first frame that frees the controls, at most 600 frames on. The win
                // is not yet credited then, which is the gap this case is about.
                for (int frame = 0; frame < 600 && poker->getIsPlaying(); ++frame) step();
                EXPECT_FALSE(poker->getIsPlaying());
                EXPECT_EQ(gold(), kGold) << "the label still rises";
                return {200, 0};
            case PokerShown::CardsRolling:
                serverSends(MINI_POKER_CMD, pairs(200));
                EXPECT_TRUE(poker->getIsPlaying());
                return {200, 0};
            case PokerShown::KeptAnswerToCome:
                // A gold spin given up, then a chip spin out: the gold answer is shown, the chip one kept.
                advance(NewMiniPokerScene::kAnswerTimeoutSeconds + 0.1f);
                tap(NewMiniPokerScene::MINI_POKER_BTN_CHIP);
                tap(NewMiniPokerScene::MINI_POKER_BTN_ROTATE);
                // The gold answer is shown first and the chip answer is kept, so leaving now has
                // to pay 200 gold and 30 chip.
                serverSends(MINI_POKER_CMD, pairs(200, FREE_MONEY));
                serverSends(MINI_POKER_CMD, pairs(30, PAID_MONEY));
                return {200, 30};
        }
        return {};
    }
};

}  // namespace

TEST_P(PokerWinLandsOnceTest, EveryWinOfTheAnswersTakenLandsOnceWhicheverWayTheScreenGoes) {
    // Unlike in the slot test, no check for a running spin follows: with the label rising, Mini
    // Poker has already freed its controls.
    const Wins wins = showWin(std::get<0>(GetParam()));
    goBy(std::get<1>(GetParam()), mini, [this] { tap(NewMiniPokerScene::MINI_POKER_BTN_BACK); });
    EXPECT_EQ(balance(FREE_MONEY), kGold + wins.gold);
    EXPECT_EQ(balance(PAID_MONEY), kChip + wins.chip);
    advance(5.0f);
    EXPECT_EQ(balance(FREE_MONEY), kGold + wins.gold) << "each once";
    EXPECT_EQ(balance(PAID_MONEY), kChip + wins.chip) << "each once";
}

// Back waits for a result on show (Mini Poker's own rule), so it leaves only once the label rises.
INSTANTIATE_TEST_SUITE_P(ShownAndRoads, PokerWinLandsOnceTest,
                         ::testing::Values(std::make_tuple(PokerShown::LabelRising, Road::Back),
                                           std::make_tuple(PokerShown::LabelRising, Road::Join),
                                           std::make_tuple(PokerShown::LabelRising, Road::LogOut),
                                           std::make_tuple(PokerShown::LabelRising, Road::LostConnectionNotice),
                                           std::make_tuple(PokerShown::CardsRolling, Road::Join),
                                           std::make_tuple(PokerShown::CardsRolling, Road::LogOut),
                                           std::make_tuple(PokerShown::CardsRolling, Road::LostConnectionNotice),
                                           std::make_tuple(PokerShown::KeptAnswerToCome, Road::Join),
                                           std::make_tuple(PokerShown::KeptAnswerToCome, Road::LogOut),
                                           std::make_tuple(PokerShown::KeptAnswerToCome, Road::LostConnectionNotice)),
                         [](const ::testing::TestParamInfo<std::tuple<PokerShown, Road>>& info) {
                             return std::string(nameOf(std::get<0>(info.param))) + "_" +
                                    nameOf(std::get<1>(info.param));
                         });

namespace {

// The Mini Poker side of the stated total: the server's figure replaces the balance, and the
// display must not add the same win again.
class PokerStatedTotalTest : public MiniGameRoads<MiniPokerScreenTest>, public ::testing::WithParamInterface<StatedBy> {
protected:
    int64_t gold() const { return NewLoginController::getInstance()->getUserMoney(FREE_MONEY); }
};

}  // namespace

TEST_P(PokerStatedTotalTest, ATotalStatedDuringTheDisplayHoldsTheWin) {
    tap(NewMiniPokerScene::MINI_POKER_BTN_ROTATE);
    serverSends(MINI_POKER_CMD, result(MP_2DOI, 200, {12, 40, 7, 33, 51}, {}));
    // The total arrives straight after the answer, while the cards still roll, so the win it
    // includes has not been shown yet.
    serverStates(GetParam(), kGold + 200);
    if (GetParam() == StatedBy::MoneyAnswerThenJoin) {
        acceptAnInvitation(mini);
    } else {
        for (int frame = 0; frame < 900 && poker->getIsPlaying(); ++frame) step();
        ASSERT_FALSE(poker->getIsPlaying());
        // The controls free before the win label has gone. These two seconds let the label finish,
        // so a late second credit would be seen.
        advance(2.0f);
        EXPECT_EQ(mini->getBalancePanel()->getShownMoney(), kGold + 200);
    }
    EXPECT_EQ(gold(), kGold + 200);
}

INSTANTIATE_TEST_SUITE_P(Answers, PokerStatedTotalTest,
                         ::testing::Values(StatedBy::MoneyAnswer, StatedBy::MoneyAnswerThenJoin,
                                           StatedBy::ReconnectLogIn),
                         [](const ::testing::TestParamInfo<StatedBy>& info) {
                             return std::string(nameOf(info.param));
                         });
