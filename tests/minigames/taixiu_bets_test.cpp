#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/ui/EditBox.h"
#include "minigames/TaiXiuTestBed.h"
#include "minigames/taixiu/AnimatedCoin.h"
#include "ui/LayerPushMess.h"

namespace {

using Bet = std::pair<int32_t, int32_t>;
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

class TaiXiuBetsTest : public TaiXiuTestBed {
protected:
    // Betting runs with Tài chosen.
    void bettingOnTai() {
        dialog->startTimer(30);
        press(inDiceFrame(TaiXiuBoard::kTagTaiSelect));
    }
    void quickBet() { press(inBetting(55)); }  // 1000 while the round gives no quick bets
    void pressBet() { press(inBetting(TaiXiuBoard::kTagBet)); }
    void type(const std::string& amount) {
        auto* box = static_cast<engine::ui::EditBox*>(bettingPanel()->getChildByTag(TaiXiuBoard::kTagAmountBox));
        box->setText(amount);
        dialog->editBoxReturn(box);
    }
    std::string amountShown() const {
        auto* box = bettingPanel()->getChildByTag(TaiXiuBoard::kTagAmountBox);
        return static_cast<engine::ui::Text*>(box->getChildByTag(TaiXiuBoard::kTagAmountText))->getString();
    }
    std::vector<Bet> sentBets() const {
        std::vector<Bet> bets;
        for (const DravoMessage& sent : client.sent().envelopes()) {
            if (sent.has_minigamemsg() && sent.minigamemsg().command() == TAIXIU_BET) {
                const MiniGameBetMessage& bet = sent.minigamemsg().betmsg();
                bets.emplace_back(bet.betdata(0), bet.betdata(1));
            }
        }
        return bets;
    }
    std::vector<std::string> toastTexts() const {
        std::vector<std::string> texts;
        for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(screen->getLayerMessage())) {
            texts.push_back(label->getString());
        }
        return texts;
    }
};

TEST_F(TaiXiuBetsTest, ASecondPressSendsNothingUntilOneOfTheWaysOut) {
    struct WayOut {
        const char* name;
        std::function<void()> happen;
    };
    const std::vector<WayOut> waysOut = {
        {"its answer", [this] { serverAnswersBet(1000, 0); }},
        {"a server notice", [this] { serverSends(SYSTEM_CMD, serverNotice(1, "Not now")); }},
        {"a lost connection",
         [this] {
             client.host().deliverDisconnected();
             step();
             logIn();
         }},
        {"the end of betting", [this] { ticks(30); }},
        {"15 seconds without an answer", [this] { advance(15.1f); }},
    };
    for (const WayOut& way : waysOut) {
        SCOPED_TRACE(way.name);
        bettingOnTai();
        quickBet();
        const size_t before = sentBets().size();
        pressBet();
        advance(0.12f);
        pressBet();
        EXPECT_EQ(sentBets().size(), before + 1) << "one stake per press";
        EXPECT_TRUE(dialog->isBetInFlight());

        way.happen();
        EXPECT_FALSE(dialog->isBetInFlight());
        if (dialog->getBoardState() != kTXBoardState_Betting) bettingOnTai();
        quickBet();
        pressBet();
        EXPECT_EQ(sentBets().size(), before + 2) << "Bet acts again";
        serverAnswersBet(0, 0);
    }
}

TEST_F(TaiXiuBetsTest, TheAnswerConfirmsWhatWasSentAndWhatCameAfterWaitsForTheNextPress) {
    AnimatedCoin::loadResource();
    bettingOnTai();
    quickBet();
    pressBet();
    press(inBetting(60));  // 2000 prepared while the first bet travels
    EXPECT_EQ(dialog->getPendingBet(), 3000);
    serverAnswersBet(1000, 0);
    EXPECT_EQ(dialog->getMyBetTai(), 1000) << "only the amount that went out is confirmed";
    EXPECT_EQ(dialog->getPendingBet(), 2000);
    EXPECT_EQ(amountShown(), "2.000");

    pressBet();
    EXPECT_EQ(sentBets().back(), Bet(2000, 0));
    quickBet();
    type("300");
    EXPECT_EQ(dialog->getPendingBet(), 2300) << "a typed amount replaces only what was prepared since";
    press(inBetting(TaiXiuBoard::kTagCancelBet));
    EXPECT_EQ(dialog->getPendingBet(), 2000) << "Cancel clears only that part";
    serverAnswersBet(3000, 0);
    EXPECT_EQ(dialog->getMyBetTai(), 3000);
    EXPECT_EQ(dialog->getPendingBet(), 0);

    serverSends(SYSTEM_CMD, serverNotice(1, "Not now"));
    EXPECT_EQ(sentBets().size(), 2u);
}

TEST_F(TaiXiuBetsTest, ARefusedBetStaysOnTheSlipForTheNextPress) {
    bettingOnTai();
    quickBet();
    pressBet();
    quickBet();
    serverSends(SYSTEM_CMD, serverNotice(1, "Not now"));
    pressBet();
    EXPECT_EQ(sentBets(), (std::vector<Bet>{{1000, 0}, {2000, 0}}));
}

TEST_F(TaiXiuBetsTest, TypedAmountsReadTheirLeadingDigits) {
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {"-500", 0}, {"abc", 0}, {"12ab", 12}, {"9223372036854775807", kMax64}, {"99999999999999999999999", kMax64},
    };
    bettingOnTai();
    for (const auto& [typed, amount] : cases) {
        SCOPED_TRACE(typed);
        type(typed);
        EXPECT_EQ(dialog->getPendingBet(), amount);
    }
}

TEST_F(TaiXiuBetsTest, HugeSumsStopAtTheLimitAndATooLargeBetIsRefusedWithAToast) {
    bettingOnTai();
    type("99999999999999999999999");
    quickBet();
    EXPECT_EQ(dialog->getPendingBet(), kMax64) << "the sum never wraps";
    EXPECT_EQ(amountShown(), "9.223.372.036.854.775.807");
    pressBet();
    EXPECT_TRUE(sentBets().empty());
    EXPECT_FALSE(dialog->isBetInFlight()) << "a press that sends nothing locks nothing";
    EXPECT_EQ(toastTexts(), std::vector<std::string>{text("Tài Xỉu Số tiền cược quá lớn")});

    type("2147483648");
    pressBet();
    EXPECT_TRUE(sentBets().empty()) << "one beyond the wire's range";
    type("2147483647");
    pressBet();
    EXPECT_EQ(sentBets(), std::vector<Bet>{Bet(2147483647, 0)});
}

TEST_F(TaiXiuBetsTest, TheBettingPanelsButtonsAreDeadFromTheStartOfItsClosingSlide) {
    const std::vector<std::pair<const char*, std::function<void()>>> closings = {
        {"betting ends", [this] { ticks(30); }},
        {"a result cuts betting short", [this] { dialog->startResultTimer(5); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        bettingOnTai();
        advance(0.3f);
        quickBet();
        close();
        advance(0.1f);  // mid-slide
        quickBet();
        pressBet();
        EXPECT_TRUE(sentBets().empty()) << "no bet of [0, 0] leaves a closing panel";
        EXPECT_EQ(dialog->getPendingBet(), 1000);
        advance(0.3f);
    }
}

TEST_F(TaiXiuBetsTest, OneWavesCoinsAreCapped) {
    EXPECT_EQ(TaiXiuDialog::getCountCoinToShow(1000000), 200);
    EXPECT_EQ(TaiXiuDialog::getCountCoinToShow(2000000000), TaiXiuDialog::kMaxCoinsPerWave);
    EXPECT_EQ(TaiXiuDialog::getCountCoinToShow(kMax64), TaiXiuDialog::kMaxCoinsPerWave);
}

}  // namespace
