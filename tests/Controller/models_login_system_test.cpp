/*
 * Builds models with their static create functions, from protobuf messages or plain arguments, and
 * checks what each reports through its getters. The player test also changes the model and parses
 * the same record again, to separate values taken from the record from values reset at each parse.
 * Models are held in a smart pointer that calls release() at the end of scope, so no test needs
 * its own cleanup.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Controller/NewGameController/TabFreeCoinModel.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/DailyRewardInfoObj.h"
#include "login.pb.h"
#include "support/EngineScope.h"

namespace {

// Deleter that ends a test's hold on a model with release() in place of delete, which leaves the
// destruction to the model itself.
template <class Model>
struct Released {
    void operator()(Model* model) const { model->release(); }
};
template <class Model>
using Held = std::unique_ptr<Model, Released<Model>>;

TEST(LoginModelsTest, TheRewardLadderKeepsItsOrderAndTodayDefaultsToTheFirstDay) {
    EngineScope engine;
    DailyRewardInfo ladder;
    for (int gold : {500, 1000, 2000}) ladder.add_freemoneyreward(gold);
    ladder.set_freemoneyreceive(500);
    Held<DailyRewardInfoObj> reward(DailyRewardInfoObj::create(&ladder));

    std::vector<int> days;
    for (engine::BoxedInt* gold : reward->getListMoneyReward()) days.push_back(gold->getValue());
    EXPECT_EQ(days, (std::vector<int>{500, 1000, 2000}));
    EXPECT_EQ(reward->getMoneyReceive(), 500);
    // The message carries only the rungs and the received amount, so an index of 0 and a false
    // flag are what create leaves without further input.
    EXPECT_EQ(reward->getIndex(), 0);
    EXPECT_FALSE(reward->getReceiveDailyReward());
}

TEST(PlayerRecordTest, BalancesFollowTheMoneyTypeAndAFreshParseResetsTheTableFields) {
    PlayerInfo record;
    record.set_userid(7);
    record.set_username("Minh");
    // Above the signed 32-bit maximum of 2147483647, so a narrowing anywhere between record and
    // getter would show.
    record.set_paid_money(3000000000LL);
    record.set_accounttype(GUEST);
    Held<PlayerInfoObj> player(PlayerInfoObj::create(&record));

    // getMoney reads the balance chosen by the current money type. That type starts as free, so it
    // gives 0 although the record holds paid money, which getMoneyByType still reaches.
    EXPECT_EQ(player->getFreeMoney(), 0);
    EXPECT_EQ(player->getMoney(), 0);
    EXPECT_EQ(player->getMoneyByType(PAID_MONEY), 3000000000LL);
    EXPECT_EQ(player->getSeatDisplay(), PlayerInfoObj::kNoSeat);
    EXPECT_EQ(player->getEndGameResult(), PlayerInfoObj::kNoResult);
    EXPECT_EQ(player->getAccountType(), GUEST);

    // setMoney writes through the same choice: with the type set to paid, 500 replaces the
    // 3000000000 and the free balance stays 0.
    player->setMoneyType(PAID_MONEY);
    player->setMoney(500);
    EXPECT_EQ(player->getPaidMoney(), 500);
    EXPECT_EQ(player->getFreeMoney(), 0);
    EXPECT_EQ(player->getMoney(), 500);

    // Seat, turn and money type are moved off their starting values first; otherwise the checks
    // after parse would pass without any reset.
    player->setSeatDisplay(2);
    player->setIsTurn(true);
    player->parse(&record);
    EXPECT_EQ(player->getMoneyType(), FREE_MONEY);
    EXPECT_EQ(player->getSeatDisplay(), PlayerInfoObj::kNoSeat);
    EXPECT_FALSE(player->getIsTurn());
}

TEST(FreeCoinTabTest, EachKindHasItsIcon) {
    // Kinds may share a picture: online uses the gang icon and gift code the achievement icon. The
    // cast 42 matches no listed kind and shows that an unknown value falls back to the achievement
    // icon.
    const std::pair<TypeTabFreeCoin, const char*> icons[] = {
        {kTabFreeCoin_RollCall, "freemcoin_menu_rollcall.png"},
        {kTabFreeCoin_Online, "freemcoin_menu_gang.png"},
        {kTabFreeCoin_DailyQuest, "freemcoin_menu_everyday.png"},
        {kTabFreeCoin_NewPlayer, "freemcoin_menu_newbie.png"},
        {kTabFreeCoin_Gang, "freemcoin_menu_gang.png"},
        {kTabFreeCoin_Benefits, "freemcoin_menu_benefits.png"},
        {kTabFreeCoin_Achievement, "freemcoin_menu_achievement.png"},
        {kTabFreeCoin_GiftCode, "freemcoin_menu_achievement.png"},
        {static_cast<TypeTabFreeCoin>(42), "freemcoin_menu_achievement.png"},
    };
    for (const auto& [kind, icon] : icons) {
        Held<TabFreeCoinModel> tab(TabFreeCoinModel::create(0, "", true, false, kind));
        EXPECT_EQ(tab->getIconTabFile(), icon) << kind;
    }
}

}  // namespace
