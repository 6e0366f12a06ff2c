/*
 * Takes a Tiến Lên Miền Nam player from log-in through the room list, a table, one full hand and
 * its result to the next deal. Log-in, room list and join are answered by scripted matchers;
 * during the hand the test itself plays the server and pushes each message with serverSends. The
 * client's taps produce requests, but the table changes when the server's message arrives, so each
 * tap is followed by a check of the request and then by the pushed answer. The steps build on one
 * another: hand, board, skip marks and turn carry over from one block to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "TienLenLoopbackFixture.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ListView.h"
#include "games/GameTable.h"
#include "games/NewBoardListScene.h"
#include "games/UILayoutRoomRow.h"
#include "games/UIPanelUser.h"

namespace {

// Thirteen ids from 3 to 51 in steps of four. The first two, 3 and 7, are the ones played below,
// so the hand is later compared with this list from its third entry on.
const std::vector<int> kDealt = {3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51};

class TienLenEndToEndTest : public TienLenLoopbackFixture {
protected:
    static bool skipMarkShown(NewGameTienLenScene* tienLen, int seat) {
        // A panel may have no badge yet, and that counts as not shown.
        engine::Sprite* mark = tienLen->getPanelAtSeat(seat)->getPassBadge();
        return mark != nullptr && mark->isVisible();
    }
    static std::string deal(int firstToMove) {
        return tl(TL_START, [firstToMove](TLMessage& m) {
            m.mutable_startmsg()->set_useridmovefirst(firstToMove);
            // The value needs more than 32 bits: 0x100000005 is 2^32 + 5, so the controller's
            // 32-bit log id is expected to read 5.
            m.mutable_startmsg()->set_logid(0x100000005LL);
            CardInfo* mine = m.mutable_startmsg()->mutable_mycard();
            mine->set_userid(kMe);
            for (int id : kDealt) mine->add_cards(id);
        });
    }
};

}  // namespace

TEST_F(TienLenEndToEndTest, AWholeHandFromTheRoomListToTheNextDeal) {
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {loginAnswer()});
    server.answer(LoopbackTestServer::request([](const DravoMessage& r) {
                      return tlRequest(r, TL_COMMON) && r.tlmsg().commonmsg().command() == GET_LIST_ROOM;
                  }),
                  {tl(TL_COMMON, [](TLMessage& m) {
                      m.mutable_commonmsg()->set_command(GET_LIST_ROOM);
                      GetListRoomMessage* rooms = m.mutable_commonmsg()->mutable_getlistroom();
                      rooms->set_roomtype(FREE_MONEY);
                      // Each pass adds one entry to all three lists, which are read in parallel:
                      // entry i of each describes the same bet.
                      for (int bet : {1000, 2000, 5000}) {
                          rooms->add_listbetvalue(bet);
                          rooms->add_listuserinroom(3);
                          rooms->add_listtotalroom(2);
                      }
                  })});
    server.answer(LoopbackTestServer::request([](const DravoMessage& r) {
                      return tlRequest(r, TL_COMMON) && r.tlmsg().commonmsg().command() == JOIN_ROOM;
                  }),
                  {tl(TL_COMMON, [](TLMessage& m) { fillRoom(m.mutable_commonmsg(), false); })});

    // Logged in, the player opens Tiến Lên Miền Nam's room list and taps a room.
    connectAsGuest();
    receive();
    ASSERT_TRUE(NewLoginController::getInstance()->getIsLoginged());
    // The controller has to be created for this game first; the getInstance below merely looks it
    // up.
    GameTable::createRoomController(TL_CMD);
    NewTienLenController* controller = NewTienLenController::getInstance();
    ASSERT_NE(controller, nullptr);
    controller->setGameType(TL_CMD);
    controller->request_GetListRoom(FREE_MONEY, 0);
    // The list is taken in before the scene is built, so that the first row exists when its cell
    // is tapped.
    receive();
    engine::Director::getInstance()->replaceScene(NewBoardListScene::scene());
    frames.step(2);
    NewBoardListScene* roomList = screen<NewBoardListScene>();
    ASSERT_NE(roomList, nullptr);
    auto* row = static_cast<UILayoutRoomRow*>(roomList->getListRoom()->getItems().at(0));
    ASSERT_TRUE(engine::TouchInjector::tap(row->getListCell().at(1)));
    awaitRequest(
        [](const DravoMessage& r) { return tlRequest(r, TL_COMMON) && r.tlmsg().commonmsg().command() == JOIN_ROOM; });
    receive();
    frames.step(2);
    NewGameTienLenScene* tienLen = table();
    ASSERT_NE(tienLen, nullptr);
    // Seat numbers do not follow the turn order. Play goes from the player to Minh at seat 2, Hoa
    // at 1 and Tuan at 3, so the skip marks checked at seats 1 and 3 belong to Hoa and Tuan.
    EXPECT_EQ(tienLen->getPanelAtSeat(2)->getUserName(), "Minh") << "the next position sits across";
    EXPECT_EQ(tienLen->getPanelAtSeat(1)->getUserName(), "Hoa");
    EXPECT_EQ(tienLen->getPanelAtSeat(3)->getUserName(), "Tuan");

    // The deal: thirteen cards in the server's order, then Play and Skip for the first mover.
    serverSends(deal(kMe));
    EXPECT_EQ(controller->getLogID(), 5) << "the log id's low 32 bits";
    // The player moves first, yet the buttons stay hidden until the dealing animation is over,
    // which the 2 s cover.
    EXPECT_FALSE(buttonsShown(tienLen));
    frames.advance(2.0f);
    ASSERT_EQ(hand(tienLen), kDealt);
    ASSERT_TRUE(buttonsShown(tienLen));

    // Two taps raise two cards; Play sends them; the server's answer moves them to the board.
    CardsetTLMN* cards = tienLen->getCardset();
    // A slot's position is relative to the card set, so the set's own position is added. Each tap
    // gets 0.3 s to let the card finish rising before the next one.
    ASSERT_TRUE(engine::TouchInjector::tap(cards->getPosition() + cards->slotPosition(0)));
    frames.advance(0.3f);
    ASSERT_TRUE(engine::TouchInjector::tap(cards->getPosition() + cards->slotPosition(1)));
    frames.advance(0.3f);
    // Earlier requests are put aside, so the wait below is met by what this tap sends.
    skipRequestsSoFar();
    ASSERT_TRUE(engine::TouchInjector::tap(tienLen->getPlayButton()));
    const DravoMessage play = awaitRequest([](const DravoMessage& r) { return tlRequest(r, TL_MOVE); });
    EXPECT_EQ(play.tlmsg().roomid(), kRoom);
    EXPECT_EQ(play.tlmsg().movemsg().cardinfo().userid(), kMe);
    EXPECT_EQ(std::vector<int>(play.tlmsg().movemsg().cardinfo().cards().begin(),
                               play.tlmsg().movemsg().cardinfo().cards().end()),
              (std::vector<int>{3, 7}));
    // Until this message the two cards are still the player's; it takes them out of the hand,
    // leaving eleven, and names Minh as next.
    serverSends(move(kMe, {3, 7}, kMinh));
    frames.advance(0.6f);
    EXPECT_EQ(hand(tienLen), std::vector<int>(kDealt.begin() + 2, kDealt.end()));
    EXPECT_EQ(tienLen->getBoard()->getChildrenCount(), 2u);
    EXPECT_FALSE(buttonsShown(tienLen));

    // Minh beats it, Hoa and Tuan skip with their marks, the turn comes back.
    serverSends(move(kMinh, {12, 13}, kHoa));
    EXPECT_EQ(tienLen->getBoard()->getChildrenCount(), 2u) << "the new play replaces the old";
    EXPECT_FALSE(buttonsShown(tienLen));
    // The last argument tells whether the skip ends the round. It is false here, so the board and
    // the marks stay.
    serverSends(skip(kHoa, kTuan, false));
    serverSends(skip(kTuan, kMe, false));
    EXPECT_TRUE(skipMarkShown(tienLen, 1));
    EXPECT_TRUE(skipMarkShown(tienLen, 3));
    EXPECT_TRUE(buttonsShown(tienLen));

    // The player skips too: Minh's round is won, the board and the marks clear.
    skipRequestsSoFar();
    ASSERT_TRUE(engine::TouchInjector::tap(tienLen->getSkipButton()));
    const DravoMessage skipped = awaitRequest([](const DravoMessage& r) { return tlRequest(r, TL_SKIP); });
    EXPECT_EQ(skipped.tlmsg().roomid(), kRoom);
    // With true the round ends: Minh's cards leave the board, the three marks go, and the turn is
    // Minh's.
    serverSends(skip(kMe, kMinh, true));
    EXPECT_EQ(tienLen->getBoard()->getChildrenCount(), 0u);
    for (int seat : {1, 2, 3}) EXPECT_FALSE(skipMarkShown(tienLen, seat)) << seat;
    EXPECT_FALSE(buttonsShown(tienLen));

    // Minh goes out first; the hand stops with everyone's cards shown, then the result is staged.
    serverSends(move(kMinh, {48, 49}, kHoa));
    serverSends(tl(TL_FINISH, [](TLMessage& m) {
        m.mutable_finishmsg()->set_userid(kMinh);
        m.mutable_finishmsg()->set_rank(1);
    }));
    serverSends(tl(TL_STOP, [](TLMessage& m) {
        for (int userId : {kHoa, kTuan}) {
            CardInfo* rest = m.add_cardinfo();
            rest->set_userid(userId);
            // Hoa and Tuan get the same three ids, which is enough because the board check counts
            // cards and does not compare them.
            for (int id : {0, 1, 2}) rest->add_cards(id);
        }
        CardInfo* mine = m.add_cardinfo();
        mine->set_userid(kMe);
        // Two ids are listed although the player still holds eleven cards; the hand must be
        // emptied all the same.
        for (int id : {11, 15}) mine->add_cards(id);
    }));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusShowingResult);
    // Two cards from Minh's last play plus three each from Hoa and Tuan make eight; the player's
    // own cards are not among them.
    EXPECT_EQ(tienLen->getBoard()->getChildrenCount(), 8u) << "Minh's last play, Hoa's and Tuan's hands";
    EXPECT_EQ(tienLen->getCardset()->getCountCard(), 0);
    // The checks at 3.9 s and 4.1 s bracket the moment the result is cleared. The status moves on
    // from showing to shown there, and is idle by 4.7 s.
    frames.advance(3.9f);
    EXPECT_EQ(tienLen->getBoard()->getChildrenCount(), 8u) << "still the result";
    frames.advance(0.2f);
    EXPECT_EQ(tienLen->getBoard()->getChildrenCount(), 0u);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusResultShown);
    frames.advance(0.6f);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle);
    EXPECT_EQ(table(), tienLen) << "the same table waits for the next hand";

    // The next hand deals afresh into the emptied hand.
    serverSends(deal(kHoa));
    frames.advance(2.0f);
    // Any card left over from the last hand would make this differ from the dealt list.
    EXPECT_EQ(hand(tienLen), kDealt);
    EXPECT_FALSE(buttonsShown(tienLen)) << "Hoa moves first";
}
