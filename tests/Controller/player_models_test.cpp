/*
 * Builds the player models from protobuf records and checks what their getters return, above all
 * when optional fields or nested records are absent. A record is written in protobuf's text form
 * and parsed by fromText, or left default-constructed. The model's create reads it through a
 * pointer, and Held gives the reference back when the scope ends. The expectations go through the
 * getters, so they pin what callers see and not how the values are stored.
 */
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewPlayerController/FriendActionResponeObj.h"
#include "Controller/NewPlayerController/FriendInfoObj.h"
#include "Controller/NewPlayerController/GameAchivementObj.h"
#include "Controller/NewPlayerController/InviteGameObj.h"
#include "Controller/NewPlayerController/PlayerProfileResponeObj.h"
#include "Controller/NewPlayerController/RoomInfoObj.h"
#include "Controller/NewPlayerController/TopPlayerObj.h"
#include "player.pb.h"

namespace {

// Parsing fails on a typo and also on a missing required field, so a text must name all required
// fields of its message. The failure is reported with the text, but the function must return a
// value, so the test goes on with whatever was parsed.
template <class Message>
Message fromText(const std::string& text) {
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

// Releases a model at the end of the test.
template <class Model>
struct Held {
    // Takes over the reference that create returned without retaining it, so a test must not
    // release the model itself.
    explicit Held(Model* model) : model(model) {}
    // Also runs when an ASSERT leaves the test early. Locals die in reverse order, so a model goes
    // before the record declared above it.
    ~Held() { model->release(); }
    Model* operator->() const { return model; }
    Model* model;
};

TEST(PlayerModelsTest, AFriendRecordWithoutRoomOrAccountTypeReadsTheDefaults) {
    FriendInfo record = fromText<FriendInfo>("userid: 3 username: 'an' free_money: 9000000000 paid_money: 4");
    Held<FriendInfoObj> friendObj(FriendInfoObj::create(&record));

    RoomInfoObj* room = friendObj->getRoomInfoObj();
    // The room model must exist even without a roominfo record; the assertion stops the test
    // before a null pointer is used.
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getGameID(), 0);
    EXPECT_EQ(room->getMoney(), 0);
    EXPECT_EQ(room->getRoomID(), 0);
    EXPECT_FALSE(room->getIsPlaying());
    EXPECT_EQ(friendObj->getAccountType(), FACEBOOK);
    // 9000000000 does not fit 32 bits, so a narrowing copy on the way would fail here.
    EXPECT_EQ(friendObj->getFreeMoney(), 9000000000LL);
    EXPECT_FALSE(friendObj->getIsOnline());
    // Filling the room model must not add the missing nested record to the source, as protobuf's
    // mutable accessor would.
    EXPECT_FALSE(record.has_roominfo());
}

TEST(PlayerModelsTest, TheOwnEntryOfARankingIsItsLastOneOrNone) {
    // Player 8 comes after player 1, so 8 is the own entry. The position decides, since nothing
    // else in the record marks it.
    TopPlayerMessage gold = fromText<TopPlayerMessage>(
        "typeTop: 0 lstPlayer { userid: 1 username: 'first' } lstPlayer { userid: 8 username: 'me' rank: 0 } "
        "lstAchievement { uid: 5 }");
    Held<TopPlayerObj> goldObj(TopPlayerObj::create(&gold));
    EXPECT_EQ(goldObj->getMyTopGoldOrCoin()->getUserName(), "me");
    // A gold ranking keeps the statistics it carries too.
    EXPECT_EQ(goldObj->getMyTopGame()->getUserID(), 5);

    TopPlayerMessage single = fromText<TopPlayerMessage>("typeTop: 1 lstPlayer { userid: 8 username: 'me' }");
    Held<TopPlayerObj> singleObj(TopPlayerObj::create(&single));
    // With one entry the same record is both the list and the own entry; it is not taken out of
    // the list.
    EXPECT_EQ(singleObj->getListFriendInfoObj().size(), 1u);
    EXPECT_EQ(singleObj->getMyTopGoldOrCoin()->getUserID(), 8);
    EXPECT_EQ(singleObj->getMyTopGame(), nullptr);

    TopPlayerMessage empty = fromText<TopPlayerMessage>("typeTop: 10");
    Held<TopPlayerObj> emptyObj(TopPlayerObj::create(&empty));
    // An empty ranking gives null, not a model with default fields, so callers have to check
    // before they use the own entry.
    EXPECT_EQ(emptyObj->getMyTopGoldOrCoin(), nullptr);
    EXPECT_EQ(emptyObj->getMyTopGame(), nullptr);
}

TEST(PlayerModelsTest, GameStatisticsAreCopiedAsTheyCome) {
    // Win, lose, draw and quit carry the different values 1 to 4, so two swapped fields would be
    // noticed.
    GameAchievement record = fromText<GameAchievement>(
        "uid: 5 uname: 'an' win: 1 lose: 2 draw: 3 quit: 4 level: 6 expPercent: 12.5 gameid: 99 exp: 123456 "
        "timePlayGameInMinutes: 70 rank: 2 avatar: 'https://a/5.png'");
    Held<GameAchivementObj> statistics(GameAchivementObj::create(&record));

    EXPECT_FLOAT_EQ(statistics->getExpPercent(), 12.5f);
    EXPECT_EQ(statistics->getGameID(), 99);
    EXPECT_EQ(statistics->getWin(), 1);
    EXPECT_EQ(statistics->getLose(), 2);
    EXPECT_EQ(statistics->getDraw(), 3);
    EXPECT_EQ(statistics->getQuit(), 4);
    EXPECT_EQ(statistics->getTimePlayGame(), 70);
    EXPECT_EQ(statistics->getRank(), 2);
    EXPECT_EQ(statistics->getAvatar(), "https://a/5.png");
}

TEST(PlayerModelsTest, MissingSubRecordsStillGiveModelsWithEmptyFields) {
    // No field is set, yet the nested player model must be there and read 0 for its id and both
    // balances.
    PlayerProfileResponse noRecord;
    Held<PlayerProfileResponeObj> profile(PlayerProfileResponeObj::create(&noRecord));
    ASSERT_NE(profile->getPlayerInfoObj(), nullptr);
    EXPECT_EQ(profile->getPlayerInfoObj()->getUserID(), 0);
    EXPECT_EQ(profile->getPlayerInfoObj()->getFreeMoney(), 0);
    EXPECT_EQ(profile->getPlayerInfoObj()->getPaidMoney(), 0);

    FriendActionResponse noFriend = fromText<FriendActionResponse>("actionType: 0 isSuccess: true");
    Held<FriendActionResponeObj> outcome(FriendActionResponeObj::create(&noFriend));
    ASSERT_NE(outcome->getFriendInfo(), nullptr);
    EXPECT_EQ(outcome->getFriendInfo()->getUserID(), 0);
    EXPECT_EQ(outcome->getFriendInfo()->getUserName(), "");
}

TEST(PlayerModelsTest, AnInvitationRoomTakesItsMoneyType) {
    // The same room comes once with its type and once without; the second must read as FREE_MONEY.
    // The bet 4294967296 is 2 to the 32nd, which a 32-bit copy would turn into 0.
    const std::pair<const char*, MoneyType> cases[] = {
        {"friendName: 'a' roomInfo { roomId: 1 maxPlayer: 4 curPlayer: 1 isPlaying: false isPassword: false "
         "money: 4294967296 type: PAID_MONEY }",
         PAID_MONEY},
        {"friendName: 'a' roomInfo { roomId: 1 maxPlayer: 4 curPlayer: 1 isPlaying: false isPassword: false "
         "money: 4294967296 }",
         FREE_MONEY},
    };
    for (const auto& [text, type] : cases) {
        InvitePlayGameResponse message = fromText<InvitePlayGameResponse>(text);
        Held<InviteGameObj> invitation(InviteGameObj::create(&message));
        EXPECT_EQ(invitation->getRoomInfoObj()->getMoneyType(), type) << text;
        EXPECT_EQ(invitation->getRoomInfoObj()->getMoney(), 4294967296LL);
    }
}

}  // namespace
