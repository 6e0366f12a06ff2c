/*
 * Exercises the demo server's answers against the ledger held in a DemoSession, checking that
 * every total stated to the client agrees with the balance kept there. Small builders make the
 * receipt requests and hand results, and the answer functions or the ledger's settle then turn
 * them into replies whose totals are read back. Within a test the session carries state from one
 * step to the next, so the steps depend on their order. Each test makes its own session and starts
 * again from kDemoGold.
 */
#include <gtest/gtest.h>

#include <string>

#include "DemoLedger.h"
#include "DemoMiniGameReplies.h"
#include "DemoSession.h"
#include "DemoShopReplies.h"
#include "common.pb.h"
#include "login.pb.h"
#include "minigame.pb.h"
#include "minipoker.pb.h"
#include "payment.pb.h"
#include "tl.pb.h"

namespace {

DravoMessage storeReceipt(const std::string& receipt) {
    DravoMessage request;
    request.set_msgtype(PAYMENT_CMD);
    request.mutable_paymentmsg()->set_command(VERIFY_PURCHASED);
    VerifyPurchaseRequest* verify = request.mutable_paymentmsg()->mutable_verifypurchaserequest();
    verify->set_type(INAPP_CONSUMABLE);
    verify->set_username(kDemoUserName);
    verify->set_code(receipt);
    return request;
}

// The returned reference points into the first reply, so the Replies must be non-empty and outlive
// its use.
const VerifyPurchaseResponse& verdictOf(const Replies& replies) {
    return replies.front().paymentmsg().verifypurchaseresponse();
}

// A hand's money as a game's result and the room's own update both state it.
DravoMessage handMoney(int userId, int64_t change) {
    // totalmoney is left unset here; settling the hand is what fills it in.
    DravoMessage message;
    message.set_msgtype(TL_CMD);
    UpdateMoneyInGameMessage* money = message.mutable_tlmsg()->mutable_commonmsg()->mutable_updatemoneymsg();
    money->set_userid(userId);
    money->set_moneyupdate(change);
    money->set_type(FREE_MONEY);
    return message;
}

TEST(DemoLedgerTest, AStoreReceiptIsCreditedOnceAndRefusedAsUsedWhenItComesAgain) {
    DemoSession session;
    const Replies first = verificationAnswer(storeReceipt("R-1"), session);
    ASSERT_TRUE(verdictOf(first).issuccess());
    const int64_t credited = verdictOf(first).newmoney();
    EXPECT_GT(credited, kDemoGold);

    const Replies again = verificationAnswer(storeReceipt("R-1"), session);
    EXPECT_FALSE(verdictOf(again).issuccess());
    // A refusal must leave newmoney unset, not zero, so presence is checked as well as the
    // verdict.
    EXPECT_FALSE(verdictOf(again).has_newmoney());
    EXPECT_EQ(session.ledger.balance(kDemoUserId, FREE_MONEY), credited);

    const Replies other = verificationAnswer(storeReceipt("R-2"), session);
    EXPECT_TRUE(verdictOf(other).issuccess());
    // credited - kDemoGold is what one receipt adds, so a second receipt with the same content but
    // a new code must add that amount again.
    EXPECT_EQ(verdictOf(other).newmoney(), credited + (credited - kDemoGold));
}

TEST(DemoLedgerTest, EveryTotalStatedIsTheBalanceThatStakesSpinsAndHandsMoved) {
    DemoSession session;
    DravoMessage stake;
    stake.set_msgtype(MINI_GAME_CMD);
    stake.mutable_minigamemsg()->set_command(TAIXIU_BET);
    stake.mutable_minigamemsg()->mutable_betmsg()->add_betdata(10000);
    stake.mutable_minigamemsg()->mutable_betmsg()->add_betdata(0);
    EXPECT_EQ(taiXiuStakeAnswer(stake, session).front().minigamemsg().betmsg().curmoney(), kDemoGold - 10000);

    DravoMessage spin;
    spin.set_msgtype(MINI_POKER_CMD);
    spin.mutable_minipokermsg()->set_command(MP_START);
    spin.mutable_minipokermsg()->mutable_startmsg()->set_moneytype(FREE_MONEY);
    spin.mutable_minipokermsg()->mutable_startmsg()->set_betmoney(1000);
    // Copied by value because the Replies it is read from is a temporary that ends with this
    // statement.
    const MiniPokerResultMessage result = miniPokerSpinAnswer(spin, session).front().minipokermsg().resultmsg();
    // The win is not fixed by the test, so it is taken from the reply: the stake of 10000 and the
    // bet of 1000 are already gone from the balance.
    EXPECT_EQ(result.endmoney(), kDemoGold - 10000 - 1000 + result.winmoney());

    // The first two entries are identical on purpose: the player's balance must fall by 3000, not
    // 6000.
    Replies hand = {handMoney(kDemoUserId, -3000), handMoney(kDemoUserId, -3000), handMoney(kDemoOpponents[0], 9000)};
    session.ledger.settle(hand);
    EXPECT_EQ(hand[0].tlmsg().commonmsg().updatemoneymsg().totalmoney(), result.endmoney() - 3000);
    EXPECT_EQ(hand[1].tlmsg().commonmsg().updatemoneymsg().totalmoney(), result.endmoney() - 3000)
        << "a change the result and the room's update both state moves the balance once";
    // The opponent has a balance of its own, untouched by the player's stake and spin.
    EXPECT_EQ(hand[2].tlmsg().commonmsg().updatemoneymsg().totalmoney(), kDemoGold + 9000);

    DravoMessage balance;
    balance.set_msgtype(PLAYER_CMD);
    PlayerInfo* player = balance.mutable_playermsg()->mutable_playerprofileresponse()->mutable_playerinfo();
    fillDemoPlayer(player);
    Replies answer = {balance};
    session.ledger.settle(answer);
    // Settling also has to replace the money in a profile, whatever fillDemoPlayer put there.
    EXPECT_EQ(answer[0].playermsg().playerprofileresponse().playerinfo().free_money(), result.endmoney() - 3000);
}

TEST(DemoLedgerTest, TheUserNameAccountIsCreditedApartAndAnsweredInItsOwnName) {
    const struct {
        AccountType type;
        const char* name;
        // The last row shows that USER_PASS alone does not select the separate account; the name
        // must match too.
        int account;
    } logIns[] = {{GUEST, "device-1", kDemoUserId},
                  {USER_PASS, kDemoNameUserName, kDemoNameUserId},
                  {USER_PASS, "abc", kDemoUserId}};
    for (const auto& logIn : logIns) {
        LoginRequest request;
        request.set_accounttype(logIn.type);
        request.set_openid(logIn.name);
        EXPECT_EQ(demoAccountOf(request), logIn.account) << logIn.name;
    }

    DemoSession session;
    // Set before the purchase, because the credit goes to the session's account even though the
    // request carries kDemoUserName.
    session.userId = kDemoNameUserId;
    const Replies verdict = verificationAnswer(storeReceipt("R-1"), session);
    ASSERT_TRUE(verdictOf(verdict).issuccess());
    EXPECT_EQ(session.ledger.balance(kDemoNameUserId, FREE_MONEY), verdictOf(verdict).newmoney());
    EXPECT_EQ(session.ledger.balance(kDemoUserId, FREE_MONEY), kDemoGold);

    Replies hand = {handMoney(kDemoUserId, -3000), handMoney(kDemoOpponents[0], 3000)};
    // Rewrites the replies in place: entries for kDemoUserId take the new id, and the opponent's
    // keeps its own.
    addressTo(hand, kDemoNameUserId);
    EXPECT_EQ(hand[0].tlmsg().commonmsg().updatemoneymsg().userid(), kDemoNameUserId);
    EXPECT_EQ(hand[1].tlmsg().commonmsg().updatemoneymsg().userid(), kDemoOpponents[0]);
}

}  // namespace
