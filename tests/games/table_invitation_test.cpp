/*
 * Puts a player at a running card table, then delivers joins, reconnects, disconnections and late
 * messages, and checks which room the table goes on serving. RunningTableTest is the shared base:
 * it seats the player, starts a hand, wraps server answers in envelopes and decodes what the
 * client sent. The fixtures derived from it add a parameter that selects the invited game, the
 * order of answers or the part of the table exercised. Tests call sitAtRunningHand first, because
 * later helpers read the tableController and tableScreen it fills in. The sent messages are
 * cleared at set points, so that counts cover just the action under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/LanguageHelper.h"
#include "cao.pb.h"
#include "catte.pb.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/TouchInjector.h"
#include "games/DisplayUserInfoDialog.h"
#include "games/MyChatRemakeLayer.h"
#include "games/MyQuickChatLayer.h"
#include "games/NewBoardListScene.h"
#include "games/TableTestBed.h"
#include "games/UIAutoStart.h"
#include "games/catte/NewGameCatteScene.h"
#include "games/threepair/NewThreePairScene.h"
#include "games/tienlen/NewGameTienLenScene.h"
#include "login.pb.h"
#include "player.pb.h"
#include "support/AcceptedLogIn.h"
#include "threepair.pb.h"
#include "ui/DialogWaiting.h"
#include "ui/PanelInvite.h"
#include "ui/PanelReconnect.h"

namespace {

// The two rooms differ so that the room id in a sent command shows which one the client meant.
constexpr int kTableRoom = 12;
constexpr int kInvitedRoom = 77;
// An and Binh are listed in every joinAnswer, at positions 1 and 2, so the same two users appear
// in the table's room and in the invited one.
constexpr int kAn = 51;
constexpr int kBinh = 52;

// How the accepted invitation's join ends. Refused and Unanswered share the checks that the old
// table is intact; Accepted has its own checks and returns before those.
enum class Outcome { Refused, Unanswered, Accepted };

// One invitation scenario. When invitedGame equals tableGame the invited room is 77, so just the
// room id separates the two rooms; otherwise it is 13 and the game differs as well.
struct Case {
    const char* what;
    int tableGame;
    int invitedGame;
    Outcome outcome;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// A failure then prints the scenario's name instead of the raw bytes of the struct.
std::string PrintToString(const Case& c) { return c.what; }

// The player sits at a Catte or Ba Đôi table of room 12 while its hand runs.
class RunningTableTest : public TableTestBed {
protected:
    // Registers the frame names with their sizes before a test body runs, so they are in the cache
    // by the time sitAtRunningHand builds a table.
    RunningTableTest() {
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        for (const char* frame : {"guc_tung.png", "hot_bai.png", "thiep_bai.png", "text_pair.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(80, 30));
        }
    }

    // Joins room 12 of the table's game and starts a hand in which An moves first.
    void sitAtRunningHand(int game, MoneyType type = FREE_MONEY) {
        // The controller gets its game type before the join answer arrives. Any game other than
        // Catte gives a Ba Đôi table here.
        if (game == CATTE_CMD) {
            NewCatteController::create()->setGameType(CATTE_CMD);
        } else {
            NewThreePairController::create()->setGameType(THREE_PAIR_CMD);
        }
        // Read back through getInstance, so later comparisons with getInstance tell whether the
        // current controller was replaced.
        tableController = NewGameCoreController::getInstance();
        roomSends(game, kTableRoom, joinAnswer(true, type));
        step(2);
        tableScreen = engine::NodeQuery::findByType<NewGameBoardScene>(director()->getRunningScene());
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // steps would still run, with tableScreen null.
        ASSERT_NE(tableScreen, nullptr);
        if (game == CATTE_CMD) {
            CatteMessage start;
            start.set_command(CATTE_START);
            start.set_roomid(kTableRoom);
            // An moves first, so the hand starts on somebody else's turn and the tests need not
            // play a card for the player.
            start.mutable_startmsg()->set_useridmovefirst(kAn);
            start.mutable_startmsg()->mutable_mycard()->set_userid(kMyUserId);
            // A Catte hand here has six cards and sits in the single mycard field; the Ba Đôi
            // start below carries three cards in a repeated initcards entry.
            for (int id : {3, 17, 22, 30, 41, 50}) start.mutable_startmsg()->mutable_mycard()->add_cards(id);
            serverSends(CATTE_CMD, start);
        } else {
            ThreePairMessage start;
            start.set_command(TP_START);
            start.set_roomid(kTableRoom);
            start.mutable_startmsg()->set_useridmovefirst(kAn);
            CardInfo* mine = start.mutable_startmsg()->add_initcards();
            mine->set_userid(kMyUserId);
            for (int id : {2, 10, 49}) mine->add_cards(id);
            serverSends(THREE_PAIR_CMD, start);
        }
        advance(1.0f);
        // Forgets what was sent while sitting down. Tests that later expect exactly one room
        // command rely on this.
        client.host().clear();
    }

    // Accepts an invitation but leaves its join unanswered; the caller answers with roomSends,
    // refuses it or lets time pass. The banner is looked up on tableScreen, so that table must
    // still be on show, which is why a test with two invitations accepts both before answering
    // either.
    void friendInvitesAndPlayerAccepts(int game, int roomId) {
        serverSends(PLAYER_CMD, ServerMessages::invitation(game, roomId, FREE_MONEY, 2000));
        auto* banner = dynamic_cast<PanelInvite*>(tableScreen->getChildByTag(SceneBase::kTagInvite));
        ASSERT_NE(banner, nullptr);
        // Half a second passes before the tap, which goes through the touch injector and so needs
        // the button to be reachable on screen.
        advance(0.5f);
        ASSERT_TRUE(engine::TouchInjector::tap(banner->getButtonYes()));
        step();
    }

    // Builds the content of a join answer without a room id; roomSends adds that, so one answer
    // can be delivered for any room. With listsMe false only An and Binh are listed, which makes a
    // join that does not seat the player. handRuns says whether the room's hand is already in
    // play.
    CommonMessage joinAnswer(bool listsMe = true, MoneyType type = FREE_MONEY, bool handRuns = false) const {
        CommonMessage common;
        common.set_command(JOIN_ROOM);
        JoinRoomMessage* join = common.mutable_joinroommsg();
        join->set_isplaying(handRuns);
        join->set_type(type);
        join->set_betvalue(2000);
        join->set_playtime(15);
        // Four places and at most three listed players leave position 3 free. The empty-seat check
        // and the late arrival both depend on that.
        join->mutable_setting()->set_maxplayer(4);
        const std::vector<std::pair<int, int>> seats = {{kMyUserId, 0}, {kAn, 1}, {kBinh, 2}};
        for (const auto& [userId, position] : seats) {
            if (userId == kMyUserId && !listsMe) continue;
            PlayerInfo* player = join->add_listplayer();
            player->set_userid(userId);
            player->set_username("p" + std::to_string(userId));
            player->set_position(position);
        }
        return common;
    }

    // A room answer for that room in the game's own message, under the game's msgType.
    void roomSends(int game, int roomId, const CommonMessage& common) {
        // Declaring roomSends here hides the overloads of the base class, so tests of these
        // fixtures pass the game and the room explicitly. A game that is not Catte, Ba Đôi or
        // CAORUA_CMD falls through to the Tiến Lên message.
        DravoMessage envelope;
        envelope.set_msgtype(static_cast<DravoCommand>(game));
        if (game == CATTE_CMD) {
            fill(envelope.mutable_cattemsg(), CATTE_COMMON, roomId, common);
        } else if (game == THREE_PAIR_CMD) {
            fill(envelope.mutable_threepairmsg(), TP_COMMON, roomId, common);
        } else if (game == CAORUA_CMD) {
            fill(envelope.mutable_caomsg(), CAO_COMMON, roomId, common);
        } else {
            fill(envelope.mutable_tlmsg(), TL_COMMON, roomId, common);
        }
        // One step follows the delivery, so a caller can check the direct effect at once and needs
        // more steps or time just for scene changes and clocks.
        client.host().deliverEnvelope(ServerMessages::encode(envelope));
        step();
    }
    // The game messages are unrelated types with the same three accessors, hence a template. The
    // common part is copied, so the caller's message stays usable for another room.
    template <class GameMessage, class Command>
    static void fill(GameMessage* message, Command command, int roomId, const CommonMessage& common) {
        message->set_command(command);
        message->set_roomid(roomId);
        *message->mutable_commonmsg() = common;
    }

    // The room commands sent, with the msgType and room each went out under.
    struct SentRoomCommand {
        // msgType comes from the envelope and roomId from the game message inside it, so a test
        // can notice a command sent under one game with another game's room.
        int msgType;
        int roomId;
        int command;
    };
    // Keeps the order of sending. Envelopes with none of the four game messages, such as the
    // player messages of an invitation, are skipped and do not disturb the counts. A game message
    // without a common part is still listed, with the field's default command.
    std::vector<SentRoomCommand> sentRoomCommands() const {
        std::vector<SentRoomCommand> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_cattemsg()) {
                sent.push_back(
                    {envelope.msgtype(), envelope.cattemsg().roomid(), envelope.cattemsg().commonmsg().command()});
            } else if (envelope.has_threepairmsg()) {
                sent.push_back({envelope.msgtype(), envelope.threepairmsg().roomid(),
                                envelope.threepairmsg().commonmsg().command()});
            } else if (envelope.has_caomsg()) {
                sent.push_back(
                    {envelope.msgtype(), envelope.caomsg().roomid(), envelope.caomsg().commonmsg().command()});
            } else if (envelope.has_tlmsg()) {
                sent.push_back({envelope.msgtype(), envelope.tlmsg().roomid(), envelope.tlmsg().commonmsg().command()});
            }
        }
        return sent;
    }
    // Counts since the last clear of the sent messages, whichever game or room the leave was for.
    size_t sentLeaves() const {
        size_t leaves = 0;
        for (const SentRoomCommand& sent : sentRoomCommands()) leaves += sent.command == LEAVE_ROOM ? 1 : 0;
        return leaves;
    }

    // The table's line is lost and comes back: the reconnect's log-in awaits the server's answer.
    void loseAndRegainTheLine() {
        // The loss gets its own step, so the client has handled it before the line returns. The
        // log-in stays open until the caller sends a LOGIN_CMD answer, and what that answer names
        // decides how the test goes on.
        client.host().deliverDisconnected();
        step();
        client.host().deliverConnected();
        step();
    }

    // The back key, then the leave button: one LEAVE_ROOM for the table's room, whose answer leads
    // to the room list.
    void leaveTheTable(int tableGame) {
        // Cleared first, so that the count of one below covers the back key and the button
        // together, and nothing the test sent earlier.
        client.host().clear();
        engine::TouchInjector::backKey();
        tableScreen->touchUpButton(tableScreen->getChildByTag(NewGameBoardScene::kTagLeaveButton),
                                   engine::ui::Control::EventType::TouchUpInside);
        step();
        // This has to be an ASSERT: back() on the next lines needs a list that is not empty. Those
        // lines also expect the leave to be the last room command sent.
        ASSERT_EQ(sentLeaves(), 1u) << "one leave, for the room the player sits in";
        EXPECT_EQ(sentRoomCommands().back().msgType, tableGame);
        EXPECT_EQ(sentRoomCommands().back().roomId, kTableRoom);

        // The answer names the player as the one who left and carries no waiting time, so two
        // seconds are enough to reach the room list. The leave_wait case sends the same answer
        // with a time.
        CommonMessage left;
        left.set_command(LEAVE_ROOM);
        left.mutable_playerleaveroomresponse()->set_userid(kMyUserId);
        left.mutable_playerleaveroomresponse()->set_newowner(kAn);
        roomSends(tableGame, kTableRoom, left);
        advance(2.0f);
        EXPECT_TRUE(runningSceneShows<NewBoardListScene>());
    }

    // A quick-chat phrase from the table on show: the room it went out for.
    int roomOfQuickChat() {
        // Looks the table up in the running scene instead of using tableScreen, because an
        // accepted join puts a new table in its place. The result is -1 when there is no table or
        // no chat panel, or when the phrase sent anything but exactly one room command, so a
        // comparison with a real room id fails in those cases.
        client.host().clear();
        auto* table = engine::NodeQuery::findByType<NewGameBoardScene>(director()->getRunningScene());
        auto* chat = table != nullptr
                         ? dynamic_cast<MyChatRemakeLayer*>(table->getChildByTag(NewGameBoardScene::kTagChatPanel))
                         : nullptr;
        if (chat == nullptr) return -1;
        chat->onTouchUpQuickChatCell("Xin chào, chơi chung nhé.");
        const std::vector<SentRoomCommand> sent = sentRoomCommands();
        return sent.size() == 1 ? sent[0].roomId : -1;
    }

    // Both pointers are set by sitAtRunningHand and not updated by later joins or reconnects. They
    // do not own what they point to; a test that reads the controller after the table has gone
    // holds a RefPtr of its own.
    NewGameCoreController* tableController = nullptr;
    NewGameBoardScene* tableScreen = nullptr;
};

// A friend's invitation to another game or to another room of the same game, accepted at the table.
class TableInvitationTest : public RunningTableTest, public ::testing::WithParamInterface<Case> {};

// The answer names Tiến Lên while the player sits at Catte. The current controller changes, yet
// the table has to go on sending under Catte and room 12, and on leaving it must take itself off
// the list of the controller it joined.
TEST_F(RunningTableTest, AReconnectNamingAnotherGameLeavesTheTableUsableForItsOwnRoom) {
    sitAtRunningHand(CATTE_CMD);
    engine::RefPtr<NewGameCoreController> joined;  // kept past the table, to see whom it still lists
    joined.reset(tableController);
    loseAndRegainTheLine();
    LoginMessage reconnect = AcceptedLogIn(kMyUserId).command(RECONNECT_GAME).message();
    reconnect.mutable_reconnectinfo()->set_gameid(TL_CMD);
    serverSends(LOGIN_CMD, reconnect);
    EXPECT_NE(NewGameCoreController::getInstance(), tableController);
    advance(3.0f);
    ASSERT_TRUE(runningSceneShows<NewGameCatteScene>());

    client.host().clear();
    auto* chat = dynamic_cast<MyChatRemakeLayer*>(tableScreen->getChildByTag(NewGameBoardScene::kTagChatPanel));
    ASSERT_NE(chat, nullptr);
    chat->onTouchUpQuickChatCell("Xin chào, chơi chung nhé.");
    ASSERT_EQ(sentRoomCommands().size(), 1u);
    EXPECT_EQ(sentRoomCommands()[0].msgType, CATTE_CMD) << "the chat goes to the table's room";
    EXPECT_EQ(sentRoomCommands()[0].roomId, kTableRoom);
    // Kept as a bare address for the count below. The scene may be gone by then, so it is compared
    // and not dereferenced.
    const SceneBase* table = tableScreen;
    leaveTheTable(CATTE_CMD);
    const std::vector<SceneBase*> listed = joined->getScreens();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), table), 0) << "the table left the controller it joined";
}

// With no reconnect going, a repeated RECONNECT_GAME replaces neither the record nor the table's controller.
TEST_F(RunningTableTest, AReconnectAnswerThatNothingAwaitsLeavesTheTableAndTheRecord) {
    sitAtRunningHand(CATTE_CMD);
    // Compared by address further down, so replacing the record with a new object fails the test
    // even if the values were equal. Unlike the neighbouring tests, this one does not drop the
    // line first, so no log-in is waiting when the answer comes.
    const PlayerInfoObj* record = NewLoginController::getInstance()->getMyPlayerInfoObj();
    LoginMessage reconnect = AcceptedLogIn(kMyUserId).command(RECONNECT_GAME).freeMoney(1).message();
    reconnect.mutable_reconnectinfo()->set_gameid(TL_CMD);
    serverSends(LOGIN_CMD, reconnect);
    EXPECT_EQ(NewGameCoreController::getInstance(), tableController);
    EXPECT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj(), record);
}

// After a reconnect naming another game, every part of a running chip table still reads the table's
// own room: the quick chat, a player's pop-up, an empty seat's invitation, the auto-start strip, a lost
// connection and its countdown, the leave's wait.
class OwnRoomTest : public RunningTableTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Leaves two controllers at odds: getInstance gives the one the reconnect named, while the
    // table on show belongs to tableController. A part of the table that reads getInstance would
    // then see the wrong room. The table plays for PAID_MONEY, so the currency word and the
    // invitation's money type also differ from the free-money default.
    void reconnectNamingTienLen() {
        sitAtRunningHand(CATTE_CMD, PAID_MONEY);
        loseAndRegainTheLine();
        LoginMessage reconnect = AcceptedLogIn(kMyUserId).command(RECONNECT_GAME).message();
        reconnect.mutable_reconnectinfo()->set_gameid(TL_CMD);
        serverSends(LOGIN_CMD, reconnect);
        ASSERT_NE(NewGameCoreController::getInstance(), tableController);
        advance(3.0f);
        ASSERT_TRUE(runningSceneShows<NewGameCatteScene>());
        client.host().clear();
    }
};

TEST_P(OwnRoomTest, EveryPartOfTheTableReadsItsOwnRoom) {
    const std::string part = GetParam();
    engine::RefPtr<NewGameCoreController> table;  // the table's own, kept to read it after the table went
    reconnectNamingTienLen();
    table.reset(tableController);
    if (part == "quick_chat") {
        auto* phrases = engine::NodeQuery::findByType<MyQuickChatLayer>(tableScreen);
        ASSERT_NE(phrases, nullptr);
        EXPECT_EQ(phrases->numberOfCellsInTableView(nullptr), 1) << "the room's phrases";
    } else if (part == "player_pop_up") {
        // The server's CHECK_FRIEND answer opens the pop-up, so no tap on An's panel is needed.
        PlayerMessage answer;
        answer.set_command(CHECK_FRIEND);
        answer.mutable_checkfriendmsg()->set_friendid(kAn);
        serverSends(PLAYER_CMD, answer);
        auto* dialog =
            dynamic_cast<DisplayUserInfoDialog*>(tableScreen->getChildByTag(NewGameBoardScene::kTagUserInfo));
        ASSERT_NE(dialog, nullptr);
        const std::string chip = LanguageHelper::getInstance()->getString("CHIP");
        const std::string money = dialog->getMoneyLabel()->getString();
        // Compares just the tail of the label, so the amount does not matter. With a ten-character
        // label and a four-character currency word, the compared part starts at index 6.
        EXPECT_EQ(money.substr(money.size() - chip.size()), chip) << money;
    } else if (part == "empty_seat") {
        int emptySeat = -1;
        // The search starts at seat 1 and stops at the first free one. Three listed players at
        // four seats leave one to find; if none were free, emptySeat would stay -1 and the ASSERT
        // below would stop the test.
        for (int seat = 1; seat < tableScreen->getMaxPlayers() && emptySeat < 0; ++seat) {
            if (tableController->getPlayerAtSeat(seat) == nullptr) emptySeat = seat;
        }
        ASSERT_GT(emptySeat, 0);
        tableScreen->touchUpPanel(tableScreen->getPanelAtSeat(emptySeat),
                                  engine::ui::Control::EventType::TouchUpInside);
        ASSERT_FALSE(client.sent().envelopes().empty());
        const DravoMessage invite = client.sent().last();
        // The envelope must hold an invitation before its room info is read, because protobuf
        // returns defaults for fields that are not set. Game, room and money type are then
        // compared with the table's values, not with those of the reconnect.
        ASSERT_EQ(invite.playermsg().command(), INVITE_PLAY_GAME);
        EXPECT_EQ(invite.playermsg().inviteplaygamerequest().myroominfo().gameid(), CATTE_CMD);
        EXPECT_EQ(invite.playermsg().inviteplaygamerequest().myroominfo().roomid(), kTableRoom);
        EXPECT_EQ(invite.playermsg().inviteplaygamerequest().myroominfo().type(), PAID_MONEY);
    } else if (part == "auto_start") {
        CommonMessage countdown;
        countdown.set_command(TIME_AUTO_START);
        countdown.mutable_timeautostart()->set_countdown(10);
        roomSends(CATTE_CMD, kTableRoom, countdown);
        advance(1.5f);
        auto* strip = engine::NodeQuery::findByType<UIAutoStart>(tableScreen);
        // Both outcomes pass: no strip was created, or one exists but is hidden. Ten seconds were
        // announced and 1.5 have gone by, so the countdown itself cannot have run out.
        EXPECT_TRUE(strip == nullptr || !strip->isVisible()) << "the player plays the room's running hand";
    } else if (part == "lost_connection") {
        client.host().deliverDisconnected();
        step(2);
        auto* panel = dynamic_cast<PanelReconnect*>(tableScreen->getChildByTag(SceneBase::kTagPanelReconnect));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible()) << "the room's hand in play is reconnected";
        // One second more than the panel's countdown, so that it has surely run out when the
        // status is read.
        advance(PanelReconnect::kCountdownSeconds + 1.0f);
        EXPECT_EQ(table->getStatusGame(), NewGameCoreController::kStatusGivenUp) << "the room's hand given up";
    } else {
        tableScreen->touchUpButton(tableScreen->getChildByTag(NewGameBoardScene::kTagLeaveButton),
                                   engine::ui::Control::EventType::TouchUpInside);
        CommonMessage left;
        left.set_command(LEAVE_ROOM);
        left.mutable_playerleaveroomresponse()->set_userid(kMyUserId);
        left.mutable_playerleaveroomresponse()->set_newowner(kAn);
        // The answer asks for a wait of three seconds. After two the Catte table must still be on
        // show; after two more, four in total, the room list must have replaced it.
        left.mutable_playerleaveroomresponse()->set_time(3);
        roomSends(CATTE_CMD, kTableRoom, left);
        advance(2.0f);
        EXPECT_TRUE(runningSceneShows<NewGameCatteScene>()) << "the room's leave wait";
        advance(2.0f);
        EXPECT_TRUE(runningSceneShows<NewBoardListScene>());
    }
}

// These strings have to match the comparisons in the test body. A name that matches none of them
// runs the final branch, which is how leave_wait is reached.
INSTANTIATE_TEST_SUITE_P(Parts, OwnRoomTest,
                         ::testing::Values("quick_chat", "player_pop_up", "empty_seat", "auto_start", "lost_connection",
                                           "leave_wait"));

TEST_P(TableInvitationTest, TheTableKeepsItsRoomWhileTheJoinWaitsAndAfterwardsUnlessItIsAccepted) {
    const Case& c = GetParam();
    // Catte to Catte gives room 77, and Catte to Tiến Lên gives 12 + 1 = 13.
    const int invitedRoom = c.invitedGame == c.tableGame ? kInvitedRoom : kTableRoom + 1;
    sitAtRunningHand(c.tableGame);
    friendInvitesAndPlayerAccepts(c.invitedGame, invitedRoom);

    // Accepting sends the join and nothing else; in particular no leave goes out for room 12,
    // where the player still sits.
    ASSERT_EQ(sentRoomCommands().size(), 1u);
    EXPECT_EQ(sentRoomCommands()[0].msgType, c.invitedGame);
    EXPECT_EQ(sentRoomCommands()[0].roomId, invitedRoom);
    EXPECT_EQ(sentRoomCommands()[0].command, JOIN_ROOM);

    // The hand's steps and clocks go on for the table's room while the join waits.
    advance(3.0f);
    // Sending the join must not switch anything yet. The current controller, its room and its
    // playing status belong to the old table until an answer seats the player elsewhere.
    EXPECT_EQ(NewGameCoreController::getInstance(), tableController);
    EXPECT_EQ(tableController->getRoomID(), kTableRoom);
    EXPECT_EQ(tableController->getStatusGame(), NewGameCoreController::kStatusPlaying);

    switch (c.outcome) {
        case Outcome::Refused:
            serverRefuses();
            break;
        case Outcome::Unanswered:
            // With the three seconds above, the join has now waited 19 seconds without an answer.
            advance(16.0f);
            break;
        case Outcome::Accepted: {
            roomSends(c.invitedGame, invitedRoom, joinAnswer());
            step(2);
            // Asked for afresh, because a join in another game brings another controller, while
            // one in the same game moves the existing controller to the new room.
            NewGameCoreController* invited = NewGameCoreController::getInstance();
            EXPECT_EQ(invited->getGameID(), c.invitedGame);
            EXPECT_EQ(invited->getRoomID(), invitedRoom);
            engine::Scene* running = director()->getRunningScene();
            std::vector<NewGameBoardScene*> tables = engine::NodeQuery::findAllByType<NewGameBoardScene>(running);
            // Counting the tables shows that the old one is not left beside the new one. The new
            // table is a different object even when the game is the same.
            ASSERT_EQ(tables.size(), 1u) << "one table of the invited room";
            EXPECT_NE(tables[0], tableScreen);
            // The last branch stands for Ba Đôi, so a case that invites to a further game needs
            // its own branch here.
            const bool ofInvitedGame =
                c.invitedGame == TL_CMD      ? dynamic_cast<NewGameTienLenScene*>(tables[0]) != nullptr
                : c.invitedGame == CATTE_CMD ? dynamic_cast<NewGameCatteScene*>(tables[0]) != nullptr
                                             : dynamic_cast<NewThreePairScene*>(tables[0]) != nullptr;
            EXPECT_TRUE(ofInvitedGame);
            advance(3.0f);
            // Leaves before the checks below, which describe a table that was kept.
            return;
        }
    }
    EXPECT_EQ(NewGameCoreController::getInstance(), tableController);
    EXPECT_EQ(tableController->getRoomID(), kTableRoom);
    EXPECT_EQ(tableController->getGameID(), c.tableGame);
    advance(3.0f);

    // A full leave shows that the refused or unanswered join left nothing behind: the command
    // still goes out under the table's game and for room 12.
    leaveTheTable(c.tableGame);
    EXPECT_EQ(NewGameCoreController::getInstance(), tableController);
}

// An invited room's join answer that does not list the player, then a lost connection or the leave.
class DroppedInvitedJoinTest : public RunningTableTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DroppedInvitedJoinTest, AJoinNotSeatingThePlayerChangesNoControllerAndEndsItsWait) {
    const std::string then = GetParam();
    sitAtRunningHand(CATTE_CMD);
    friendInvitesAndPlayerAccepts(CAORUA_CMD, kInvitedRoom);
    // Makes sure the wait is on show first; otherwise finding it hidden after the answer would
    // prove nothing.
    ASSERT_TRUE(tableScreen->getWaitingDialog()->isVisible());
    roomSends(CAORUA_CMD, kInvitedRoom, joinAnswer(false));
    step(2);
    EXPECT_EQ(NewGameCoreController::getInstance(), tableController);
    EXPECT_EQ(tableController->getRoomID(), kTableRoom);
    EXPECT_FALSE(tableScreen->getWaitingDialog()->isVisible()) << "that room's wait has ended";
    EXPECT_TRUE(runningSceneShows<NewGameCatteScene>());

    // The same answer again, now awaited by no room, changes nothing either.
    roomSends(CAORUA_CMD, kInvitedRoom, joinAnswer());
    // This answer does list the player, unlike the first one, and still must not seat him: the
    // wait for room 77 ended with the first answer.
    step(2);
    EXPECT_EQ(NewGameCoreController::getInstance(), tableController);
    if (then == "lost_connection") {
        client.host().deliverDisconnected();
        step(2);
        auto* panel = dynamic_cast<PanelReconnect*>(tableScreen->getChildByTag(SceneBase::kTagPanelReconnect));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible()) << "the hand in play is reconnected";
        // The line is down on this path, so the leave below, which needs an answer from the
        // server, is tried just for the other parameter.
        return;
    }
    leaveTheTable(CATTE_CMD);
    EXPECT_EQ(NewGameCoreController::getInstance()->getGameID(), CATTE_CMD) << "the table's own room list";
}

// Both rooms are Catte here, so the msgType cannot tell them apart and the room id has to. The
// chat and then the leave show that room 77 did not overwrite room 12 in what the client sends.
TEST_F(RunningTableTest, ASameGameJoinWithoutThePlayerLeavesTheTablesRoomForItsLeave) {
    sitAtRunningHand(CATTE_CMD);
    friendInvitesAndPlayerAccepts(CATTE_CMD, kInvitedRoom);
    roomSends(CATTE_CMD, kInvitedRoom, joinAnswer(false));
    step(2);
    EXPECT_EQ(tableController->getRoomID(), kTableRoom);
    EXPECT_FALSE(tableScreen->getWaitingDialog()->isVisible()) << "that room's wait has ended";
    EXPECT_EQ(roomOfQuickChat(), kTableRoom);
    leaveTheTable(CATTE_CMD);
}

TEST_F(RunningTableTest, TheJoinAfterAReconnectSeatsThePlayerInWhateverRoomItNames) {
    sitAtRunningHand(CATTE_CMD);
    loseAndRegainTheLine();
    LoginMessage reconnect = AcceptedLogIn(kMyUserId).command(RECONNECT_GAME).message();
    // The reconnect names the table's own game, so the current controller stays the same object,
    // in contrast to the tests that name Tiến Lên.
    reconnect.mutable_reconnectinfo()->set_gameid(CATTE_CMD);
    serverSends(LOGIN_CMD, reconnect);
    ASSERT_EQ(NewGameCoreController::getInstance(), tableController);
    // Nobody asked to join room 77. The join is accepted because the reconnect left the player
    // waiting for a room the server chooses. That is used up at once, so the join for room 88
    // below changes nothing.
    roomSends(CATTE_CMD, kInvitedRoom, joinAnswer(true, FREE_MONEY, true));
    step(2);
    EXPECT_EQ(tableController->getRoomID(), kInvitedRoom);
    EXPECT_EQ(roomOfQuickChat(), kInvitedRoom);
    roomSends(CATTE_CMD, 88, joinAnswer(true, FREE_MONEY, true));
    EXPECT_EQ(tableController->getRoomID(), kInvitedRoom) << "only the first join after it";
}

// Seated by an invitation's join in room 77 of the same game, the player then hears room 12 late.
class OldRoomAfterInvitedJoinTest : public RunningTableTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OldRoomAfterInvitedJoinTest, TheOldRoomsLateMessageChangesNothingAtTheNewTable) {
    const std::string late = GetParam();
    sitAtRunningHand(CATTE_CMD);
    friendInvitesAndPlayerAccepts(CATTE_CMD, kInvitedRoom);
    // The hand in room 77 is already running, so the playing status checked at the end belongs to
    // the new room and a late stop from room 12 would show.
    roomSends(CATTE_CMD, kInvitedRoom, joinAnswer(true, FREE_MONEY, true));
    step(2);
    ASSERT_EQ(tableController->getRoomID(), kInvitedRoom);
    // The baseline is the player, An and Binh. A late arrival that was wrongly let in would raise
    // it from three to four.
    const size_t seated = tableController->getListPlayers().size();

    if (late == "chat") {
        CommonMessage chat;
        chat.set_command(CHAT_ROOM);
        // An is listed in room 77 too, so the user id alone does not show that this chat comes
        // from the old room.
        chat.mutable_chatroommessage()->set_useridchat(kAn);
        chat.mutable_chatroommessage()->set_chatcontent("hi");
        roomSends(CATTE_CMD, kTableRoom, chat);
    } else if (late == "arrival") {
        CommonMessage arrival;
        arrival.set_command(PLAYER_JOIN_ROOM);
        PlayerInfo* player = arrival.mutable_playerjoinroomresponse()->mutable_playerinfo();
        player->set_userid(60);
        player->set_username("p60");
        // Position 3 is free at the new table as well, so a full seat cannot be what keeps user 60
        // out; the room id has to.
        player->set_position(3);
        roomSends(CATTE_CMD, kTableRoom, arrival);
    } else if (late == "stop") {
        CatteMessage stop;
        // The stop is a command of the Catte message itself, not of its common part, so it goes
        // through serverSends and the room id is set by hand.
        stop.set_command(CATTE_STOP);
        stop.set_roomid(kTableRoom);
        stop.mutable_stopmsg()->set_winner(kAn);
        serverSends(CATTE_CMD, stop);
    } else if (late == "own_total") {
        // The one late message that does count. The total is the player's own balance and not part
        // of a room, so both his record and his seat at the new table must show 698000, while the
        // room checks below still hold.
        CommonMessage money;
        money.set_command(UPDATE_MONEY_IN_GAME);
        money.mutable_updatemoneymsg()->set_userid(kMyUserId);
        money.mutable_updatemoneymsg()->set_totalmoney(698000);
        money.mutable_updatemoneymsg()->set_type(FREE_MONEY);
        roomSends(CATTE_CMD, kTableRoom, money);
        EXPECT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj()->getFreeMoney(), 698000);
        EXPECT_EQ(tableController->getMyPlayerInfoObj()->getMoney(), 698000) << "the seat shows his balance";
    } else {
        // Reached by own_leave. Taken for the current room, this answer would lead to the room
        // list, which the scene check below would catch.
        CommonMessage left;
        left.set_command(LEAVE_ROOM);
        left.mutable_playerleaveroomresponse()->set_userid(kMyUserId);
        left.mutable_playerleaveroomresponse()->set_newowner(kAn);
        roomSends(CATTE_CMD, kTableRoom, left);
    }
    advance(2.0f);
    EXPECT_EQ(tableController->getRoomID(), kInvitedRoom);
    EXPECT_EQ(tableController->getListPlayers().size(), seated);
    EXPECT_EQ(tableController->getPlayerWithID(60), nullptr);
    EXPECT_EQ(tableController->getStatusGame(), NewGameCoreController::kStatusPlaying) << "room 77's hand runs on";
    EXPECT_TRUE(runningSceneShows<NewGameCatteScene>());
    EXPECT_EQ(roomOfQuickChat(), kInvitedRoom);
}

// As above, the names must match the branches of the test; own_leave has no comparison and takes
// the last one.
INSTANTIATE_TEST_SUITE_P(Late, OldRoomAfterInvitedJoinTest,
                         ::testing::Values("chat", "arrival", "stop", "own_total", "own_leave"));

// Two invitations accepted in turn at a Catte table, the first to room 77, the second to room 88.
struct TwoInvitations {
    // Becomes part of the test's name, so it must be unique in the suite and consist of letters,
    // digits and underscores.
    const char* what;
    int firstGame;
    int secondGame;
    // Whether room 88 answers before room 77, against the order in which the invitations were
    // accepted.
    bool secondAnsweredFirst;
    // Just the second answer can omit the player; the one from room 77 lists him in each case.
    bool secondSeatsThePlayer;
    // The game and room in which the player must end up once both answers are in.
    int seatedGame;
    int seatedRoom;
};

std::string PrintToString(const TwoInvitations& c) { return c.what; }

class InvitationOrderTest : public RunningTableTest, public ::testing::WithParamInterface<TwoInvitations> {};

// A later acceptance wins over an earlier one, provided its answer seats the player. If room 88
// seats him first, the late answer from room 77 must not pull him away; if room 88 answers without
// him, room 77 can still seat him.
TEST_P(InvitationOrderTest, TheLatestAcceptedJoinSeatingThePlayerKeepsHisTable) {
    const TwoInvitations& c = GetParam();
    constexpr int kSecondRoom = 88;
    sitAtRunningHand(CATTE_CMD);
    friendInvitesAndPlayerAccepts(c.firstGame, kInvitedRoom);
    advance(16.0f);  // the first join's spinner ends; the server may still answer it
    friendInvitesAndPlayerAccepts(c.secondGame, kSecondRoom);
    if (c.secondAnsweredFirst) {
        roomSends(c.secondGame, kSecondRoom, joinAnswer(c.secondSeatsThePlayer));
        step(2);
        roomSends(c.firstGame, kInvitedRoom, joinAnswer());
    } else {
        roomSends(c.firstGame, kInvitedRoom, joinAnswer());
        step(2);
        roomSends(c.secondGame, kSecondRoom, joinAnswer(c.secondSeatsThePlayer));
    }
    step(2);
    advance(3.0f);
    NewGameCoreController* seated = NewGameCoreController::getInstance();
    EXPECT_EQ(seated->getGameID(), c.seatedGame);
    EXPECT_EQ(seated->getRoomID(), c.seatedRoom);
    std::vector<NewGameBoardScene*> tables =
        engine::NodeQuery::findAllByType<NewGameBoardScene>(director()->getRunningScene());
    // Two answers may have built two tables, so the scene must hold exactly one, and its chat must
    // go to the room the controller reports.
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(roomOfQuickChat(), c.seatedRoom);
}

// In TwoGamesTheLaterSeatingNobody, room 88 answers first without the player and room 77 then
// lists him, so he ends in CAORUA_CMD and room 77. In TwoGamesTheLaterFirst, room 88 seats him and
// the late answer from room 77 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Orders, InvitationOrderTest,
    ::testing::Values(
        TwoInvitations{"OneGameInOrder", CATTE_CMD, CATTE_CMD, false, true, CATTE_CMD, 88},
        TwoInvitations{"OneGameTheLaterFirst", CATTE_CMD, CATTE_CMD, true, true, CATTE_CMD, 88},
        TwoInvitations{"OneGameTheLaterSeatingNobody", CATTE_CMD, CATTE_CMD, true, false, CATTE_CMD, kInvitedRoom},
        TwoInvitations{"TwoGamesInOrder", CAORUA_CMD, CATTE_CMD, false, true, CATTE_CMD, 88},
        TwoInvitations{"TwoGamesTheLaterFirst", CAORUA_CMD, CATTE_CMD, true, true, CATTE_CMD, 88},
        TwoInvitations{"TwoGamesTheLaterSeatingNobody", CAORUA_CMD, CATTE_CMD, true, false, CAORUA_CMD, kInvitedRoom}),
    [](const ::testing::TestParamInfo<TwoInvitations>& info) { return std::string(info.param.what); });

// No name generator is given, so GoogleTest numbers these two: /0 is the lost connection and /1
// the leave.
INSTANTIATE_TEST_SUITE_P(Then, DroppedInvitedJoinTest, ::testing::Values("lost_connection", "leave"));

// Four pairs of games times three outcomes make twelve cases. Each table game is paired once with
// another game and once with itself, so both the switch of controller and the change of room
// within one controller are covered.
INSTANTIATE_TEST_SUITE_P(
    Invitations, TableInvitationTest,
    ::testing::Values(Case{"CatteToTienLenRefused", CATTE_CMD, TL_CMD, Outcome::Refused},
                      Case{"CatteToTienLenUnanswered", CATTE_CMD, TL_CMD, Outcome::Unanswered},
                      Case{"CatteToTienLenAccepted", CATTE_CMD, TL_CMD, Outcome::Accepted},
                      Case{"CatteToCatteRefused", CATTE_CMD, CATTE_CMD, Outcome::Refused},
                      Case{"CatteToCatteUnanswered", CATTE_CMD, CATTE_CMD, Outcome::Unanswered},
                      Case{"CatteToCatteAccepted", CATTE_CMD, CATTE_CMD, Outcome::Accepted},
                      Case{"BaDoiToCatteRefused", THREE_PAIR_CMD, CATTE_CMD, Outcome::Refused},
                      Case{"BaDoiToCatteUnanswered", THREE_PAIR_CMD, CATTE_CMD, Outcome::Unanswered},
                      Case{"BaDoiToCatteAccepted", THREE_PAIR_CMD, CATTE_CMD, Outcome::Accepted},
                      Case{"BaDoiToBaDoiRefused", THREE_PAIR_CMD, THREE_PAIR_CMD, Outcome::Refused},
                      Case{"BaDoiToBaDoiUnanswered", THREE_PAIR_CMD, THREE_PAIR_CMD, Outcome::Unanswered},
                      Case{"BaDoiToBaDoiAccepted", THREE_PAIR_CMD, THREE_PAIR_CMD, Outcome::Accepted}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

}  // namespace
