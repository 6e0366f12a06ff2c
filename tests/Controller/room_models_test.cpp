/*
 * Fills protobuf room messages by hand, passes them to the static create functions of the model
 * classes and checks what the getters return. An EngineScope opens each test before the first
 * model is made. The messages are locals that the models are built from, while the models are
 * reference counted, so a test that calls release must do so after its last read. The cases lean
 * towards incomplete input: short lists, empty seats, absent sub-messages and unreadable numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/LanguageObj.h"
#include "Controller/NewGameCoreController/BonusMoney.h"
#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/ChatRoomObj.h"
#include "Controller/NewGameCoreController/GetListRoomObj.h"
#include "Controller/NewGameCoreController/JoinRoomObj.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewGameCoreController/PlayerLeaveRoomObj.h"
#include "Controller/NewGameCoreController/SettingInfoObj.h"
#include "Controller/NewGameCoreController/UpdateGoldInGameObj.h"
#include "common.pb.h"
#include "support/EngineScope.h"

namespace {

// Unboxes the numbers so that one EXPECT_EQ compares length, order and values. Comparing the lists
// themselves would involve the boxed objects rather than plain ints.
std::vector<int> ids(const engine::RefVector<engine::BoxedInt>& list) {
    std::vector<int> values;
    for (const engine::BoxedInt* id : list) values.push_back(id->getValue());
    return values;
}

// The record dies when this returns, so the hand has to be complete once create is done. The
// caller receives a reference and must release it. An empty vector gives a record without cards,
// not a null hand.
CardInfoObj* hand(std::vector<int> cards, int score = 0, int userId = 3) {
    CardInfo record;
    record.set_userid(userId);
    record.set_score(score);
    for (int id : cards) record.add_cards(id);
    return CardInfoObj::create(&record);
}

TEST(RoomModelsTest, RoomListRowsAreIndexedAndAShortCountListShortensTheList) {
    EngineScope engine;
    GetListRoomMessage message;
    message.set_roomtype(PAID_MONEY);
    for (int bet : {1000, 5000, 9000}) message.add_listbetvalue(bet);
    for (int rooms : {3, 1, 8}) message.add_listtotalroom(rooms);
    for (int users : {10, 2}) message.add_listuserinroom(users);
    GetListRoomObj* list = GetListRoomObj::create(&message);
    const engine::RefVector<RoomObj> rows = list->getListRoomObj();
    // Three bets and three room counts meet only two user counts, so the shortest list decides:
    // the bet of 9000 gets no row.
    ASSERT_EQ(rows.size(), 2u);
    // The message carries no room ids. 0 and 1 are the positions of the rows in the list.
    EXPECT_EQ(rows.at(0)->getRoomId(), 0);
    EXPECT_EQ(rows.at(0)->getMoney(), 1000);
    EXPECT_EQ(rows.at(0)->getTotalRoom(), 3);
    EXPECT_EQ(rows.at(0)->getTotalUser(), 10);
    EXPECT_EQ(rows.at(1)->getRoomId(), 1);
    EXPECT_EQ(rows.at(1)->getMoney(), 5000);
    EXPECT_EQ(rows.at(1)->getMoneyType(), PAID_MONEY);
    // The bet list is cut to the same two rows. The two count lists read empty although the
    // message filled them, so the counts have to be taken from the rows.
    EXPECT_EQ(ids(list->getListBetValue()), (std::vector<int>{1000, 5000}));
    EXPECT_TRUE(list->getListUserInRoom().empty());
    EXPECT_TRUE(list->getListTotalRoom().empty());
    list->release();

    // Without any list the object still exists and keeps its money type; only the rows are
    // missing.
    GetListRoomMessage none;
    none.set_roomtype(PAID_MONEY);
    GetListRoomObj* empty = GetListRoomObj::create(&none);
    EXPECT_TRUE(empty->getListRoomObj().empty());
    EXPECT_EQ(empty->getMoneyType(), PAID_MONEY);
    empty->release();
}

TEST(RoomModelsTest, JoinLeavesOutEmptySeatsAndGivesPlayersTheRoomsMoney) {
    EngineScope engine;
    JoinRoomMessage message;
    message.set_type(PAID_MONEY);
    message.mutable_setting()->set_maxplayer(4);
    message.mutable_setting()->add_playtime(15);
    message.mutable_setting()->add_playtime(20);
    // The id -1 stands for an empty seat. Three entries give two players, which moves user 9 from
    // message index 2 to list index 1.
    for (int userId : {7, -1, 9}) {
        PlayerInfo* player = message.add_listplayer();
        player->set_userid(userId);
        player->set_username("p");
    }
    JoinRoomObj* join = JoinRoomObj::create(&message);
    ASSERT_EQ(join->getListPlayer().size(), 2u);
    EXPECT_EQ(join->getListPlayer().at(1)->getUserID(), 9);
    // No player record sets a money type, so this value comes from the type of the room message.
    EXPECT_EQ(join->getListPlayer().at(0)->getMoneyType(), PAID_MONEY);
    // The lookup goes by user id and gives null for an id that is not in the room. A hit is the
    // very object in the list, not a copy.
    EXPECT_EQ(join->getMyPlayerInfo(5), nullptr);
    EXPECT_EQ(join->getMyPlayerInfo(9), join->getListPlayer().at(1));
    EXPECT_EQ(join->getSettingInfo()->getMaxPlayer(), 4);
    // Play time is a list in the message. With two entries, 15 and 20, the getter is expected to
    // give 0 and not either of them.
    EXPECT_EQ(join->getSettingInfo()->getPlayTime(), 0);
    join->release();

    // A message without a setting still yields a setting object, with zero for the player limit,
    // so the getter can be followed without a null check.
    JoinRoomMessage bare;
    JoinRoomObj* noSetting = JoinRoomObj::create(&bare);
    ASSERT_NE(noSetting->getSettingInfo(), nullptr);
    EXPECT_EQ(noSetting->getSettingInfo()->getMaxPlayer(), 0);
    noSetting->release();
}

TEST(RoomModelsTest, ChatTextsAndEmoticonCodes) {
    EngineScope engine;
    // The marker "#Emoticon_" makes a text an emoticon wherever it stands, as "hi #Emoticon_"
    // shows. The number is what follows it: "12" gives 12, while nothing, a letter or a value too
    // large for an int gives 0. The largest int, 2147483647, still comes through whole.
    struct Case {
        const char* text;
        bool emoticon;
        int number;
    } cases[] = {
        {"xin chào", false, 0},
        {"#Emoticon_7", true, 7},
        {"#Emoticon_12", true, 12},
        {"#Emoticon_x", true, 0},
        {"hi #Emoticon_", true, 0},
        {"#Emoticon_99999999999", true, 0},
        {"#Emoticon_2147483647", true, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ChatRoomMessage message;
        message.set_useridchat(4);
        message.set_chatcontent(c.text);
        ChatRoomObj* chat = ChatRoomObj::create(&message);
        EXPECT_EQ(chat->getIsEmoticon(), c.emoticon);
        EXPECT_EQ(chat->getEmoticonID(), c.number);
        // The message sets no display time, so this 4 is the same for every text and has nothing
        // to do with the user id 4 set above.
        EXPECT_EQ(chat->getTimeShowChat(), 4);
        // The marker is not stripped: the content stays as received even when it is read as an
        // emoticon.
        EXPECT_EQ(chat->getChatContent(), c.text);
        EXPECT_EQ(chat->getUserID(), 4);
        chat->release();
    }
}

TEST(RoomModelsTest, ALeaveWithoutTextHoldsAnEmptyText) {
    EngineScope engine;
    PlayerLeaveRoomResponse message;
    message.set_userid(3);
    message.set_newowner(4);
    message.set_time(2);
    PlayerLeaveRoomObj* leave = PlayerLeaveRoomObj::create(&message);
    EXPECT_EQ(leave->getNewOwnerID(), 4);
    EXPECT_EQ(leave->getTime(), 2);
    // The message has no text, yet the getter must give a string object. The assertion stops the
    // test here because the next line dereferences it.
    ASSERT_NE(leave->getMsg(), nullptr);
    EXPECT_EQ(leave->getMsg()->getString(), "");
    leave->release();
}

TEST(RoomModelsTest, HandsKeepTheirListsAndGiveTheirGameViews) {
    EngineScope engine;
    CardInfo record;
    record.set_userid(8);
    for (int id : {4, 9}) record.add_cards(id);
    for (int id : {12, 13}) record.add_pairs(id);
    record.add_movecard(30);
    CardInfoObj* cards = CardInfoObj::create(&record);
    EXPECT_EQ(ids(cards->getListMoveCards()), std::vector<int>{30});
    // Appends the pairs 12 and 13 behind the cards 4 and 9. A second call appends them again, so
    // it must run once per hand; the pair list itself stays unchanged.
    cards->addPairCardToListCard();
    EXPECT_EQ(ids(cards->getListCards()), (std::vector<int>{4, 9, 12, 13}));
    cards->addPairCardToListCard();
    EXPECT_EQ(ids(cards->getListCards()), (std::vector<int>{4, 9, 12, 13, 12, 13}));
    EXPECT_EQ(ids(cards->getListPairCards()), (std::vector<int>{12, 13}));
    // This is the first card of the hand, or -1 when the hand is empty, as checked below.
    EXPECT_EQ(cards->getCardID_GameCatte(), 4);
    EXPECT_EQ(cards->getLogData(), "user_id : 8 , score : 0 , list_card :  4 9 12 13 12 13");
    cards->release();

    CardInfoObj* empty = hand({});
    EXPECT_EQ(empty->getCardID_GameCatte(), -1);
    EXPECT_TRUE(empty->getListCard_MB_Chi(0).empty());
    empty->release();

    CardInfoObj* thirteen = hand({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Thirteen cards are split from the end: row 0 takes the last three, row 1 the five before
    // them and row 2 the first five. Any cards missing or an index of 3 give an empty row.
    EXPECT_EQ(ids(thirteen->getListCard_MB_Chi(0)), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(ids(thirteen->getListCard_MB_Chi(1)), (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(ids(thirteen->getListCard_MB_Chi(2)), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(thirteen->getListCard_MB_Chi(3).empty());
    thirteen->release();

    // A placeholder hand: three cards of -1 and a score of -1, which cannot be mistaken for the
    // real score 0.
    CardInfoObj* cao = CardInfoObj::createCardGameCao(6);
    EXPECT_EQ(ids(cao->getListCards()), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(cao->getScore(), -1);
    EXPECT_EQ(cao->getUserID(), 6);
    cao->release();
}

TEST(RoomModelsTest, CaoScoreCaptions) {
    EngineScope engine;
    PlayerInfo record;
    record.set_userid(6);
    record.set_username("p");
    PlayerInfoObj* player = PlayerInfoObj::create(&record);
    EXPECT_EQ(player->getTextScoreBaiCao(), "");
    player->createCardGameCao();
    ASSERT_NE(player->getCardInfoObj(), nullptr);
    EXPECT_EQ(player->getCardInfoObj()->getUserID(), 6);
    // The player now has a hand, but with a score of -1 and no end result set, so there is still
    // no caption.
    EXPECT_EQ(player->getTextScoreBaiCao(), "");
    struct Case {
        int score;
        const char* caption;
    };
    // Score 0 and score 10 have captions of their own; 7 is shown as its digits.
    for (const Case& c : {Case{0, "Bù"}, Case{10, "Ba Cào"}, Case{7, "7"}}) {
        CardInfoObj* cards = hand({1, 2, 3}, c.score, 6);
        player->updateCardInfoAtIndex(2, cards);
        // The test gives up its reference before the caption is read, so the player must hold the
        // hand, or what it needs of it, by itself.
        cards->release();
        player->setEndGameResult(1);
        EXPECT_EQ(player->getTextScoreBaiCao(), c.caption);
    }
    // The last hand still scores 7, yet taking the result back hides its caption.
    player->setEndGameResult(PlayerInfoObj::kNoResult);
    EXPECT_EQ(player->getTextScoreBaiCao(), "");
    player->release();
}

TEST(RoomModelsTest, MoneyChangesKeepSixtyFourBitsAndBonusLastsTwoSeconds) {
    EngineScope engine;
    UpdateMoneyInGameMessage message;
    message.set_userid(3);
    // Both amounts lie outside the 32-bit range, so a narrowing anywhere between message, getter
    // and log text would change them.
    message.set_moneyupdate(-5000000000LL);
    message.set_totalmoney(9000000000LL);
    message.set_type(PAID_MONEY);
    UpdateGoldInGameObj* update = UpdateGoldInGameObj::create(&message);
    EXPECT_EQ(update->getMoney(), -5000000000LL);
    EXPECT_EQ(update->getLogData(), "user_id : 3 , money : -5000000000 , total_money : 9000000000 , money_type : 1");
    ASSERT_NE(update->getMsg(), nullptr);
    EXPECT_EQ(update->getMsg()->getString(), "");
    update->release();

    BonusMoney* bonus = BonusMoney::create(2, -1500, "thua");
    EXPECT_EQ(bonus->getSeat(), 2);
    EXPECT_EQ(bonus->getMoney(), -1500);
    // A new bonus starts with the full display time, the same 2 seconds that the static getter
    // reports.
    EXPECT_FLOAT_EQ(bonus->getTimeRemain(), 2.0f);
    EXPECT_FLOAT_EQ(BonusMoney::getTimeMoney(), 2.0f);
}

}  // namespace
