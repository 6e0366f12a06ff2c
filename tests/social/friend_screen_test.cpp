/*
 * Drives the friend screen and its dialogs from the outside: taps, keys and custom events go in on
 * one side, server answers on the other, and the checks read the rows, the open dialog and the
 * requests recorded by the test host. The fixture builds the answers and finds the nodes, and its
 * helpers work on the screen that openScreen() last stored. Details open when the results answer
 * arrives, not on the tap, so a test taps a row, sends results, and then presses delete and
 * confirms. Requests and sounds pile up until clearRecords(), so counts cover what happened since
 * then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Utils/Utility.h"
#include "engine/BoxedInt.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/SceneBase.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/social/ListLevelGame.h"
#include "scenes/social/ListLevelGameCell.h"
#include "scenes/social/MyFriendCell.h"
#include "scenes/social/MyFriendList.h"
#include "scenes/social/MyFriendScene.h"
#include "scenes/social/SetPassDialogFriendScene.h"
#include "scenes/social/UserInfoDialog.h"
#include "social/SocialTestBed.h"
#include "ui/DialogWaiting.h"
#include "ui/NewDialogYesNo.h"
#include "ui/NewUIButton.h"
#include "ui/UIAvatar.h"
#include "ui/UIEditTableView.h"
#include "ui/kTagNewDialog_Button.h"

using engine::TouchInjector;

namespace {

// Milliseconds, like the last log-in times sent below, so a time away can be written as kNow minus
// a duration.
constexpr long long kNow = 1700000000000LL;

// Tests fill this by position, so the order of the fields matters: {1, "Playing", true, true, 10,
// 1234567, 42, 0, -5000, 12000} is online, playing game 10 for a stake of 1234567 in room 42, with
// no last log-in, paid -5000 and free 12000. A new field belongs at the end.
struct Friend {
    int id;
    std::string name;
    bool online = true;
    bool playing = false;
    int gameId = 0;
    long long stake = 0;
    int roomId = 0;
    long long lastLogin = 0;
    long long paid = 0;
    long long free = 0;
};

class FriendScreenTest : public SocialTestBed {
protected:
    // With the clock held still, the times away shown in the rows do not depend on how long a test
    // runs.
    FriendScreenTest() { engine::WallClock::set(kNow); }
    // The clock is shared by the whole process, so the next fixture must get real time back.
    ~FriendScreenTest() override { engine::WallClock::useRealTime(); }

    // May be called again within a test: the new scene replaces the old one, and pointers taken
    // from the earlier screen must not be used afterwards. The result is null when the running
    // scene holds no such screen.
    MyFriendScene* openScreen() {
        screen = open<MyFriendScene>(MyFriendScene::scene());
        return screen;
    }

    // named(3) gives friends 100, 101 and 102 called F0, F1 and F2, online and not playing.
    static std::vector<Friend> named(int count) {
        std::vector<Friend> friends;
        for (int i = 0; i < count; ++i) friends.push_back({100 + i, "F" + std::to_string(i)});
        return friends;
    }
    // Plays the server's answer to a list request. An empty vector still sends a list, just one
    // without friends, which the screen treats differently from an answer that lacks the list
    // altogether.
    void sendFriends(const std::vector<Friend>& friends) {
        PlayerMessage answer;
        answer.set_command(GET_FRIEND_LIST);
        FriendListMessage* list = answer.mutable_friendlistmessage();
        list->set_isonline(true);
        for (const Friend& f : friends) {
            FriendInfo* info = list->add_friends();
            info->set_userid(f.id);
            info->set_username(f.name);
            info->set_isonline(f.online);
            info->set_paid_money(f.paid);
            info->set_free_money(f.free);
            info->set_lastlogintime(f.lastLogin);
            // The room is sent for friends outside a room too, then with id 0, so the rows have to
            // judge by the playing flag and not by the room being present.
            RoomInfo* room = info->mutable_roominfo();
            room->set_roomid(f.roomId);
            // Constant on purpose: the row test relies on the room saying 1 of 4 while the row
            // shows another count.
            room->set_maxplayer(4);
            room->set_curplayer(1);
            room->set_isplaying(f.playing);
            room->set_ispassword(false);
            room->set_money(f.stake);
            room->set_gameid(f.gameId);
        }
        serverSendsPlayer(answer);
    }
    // A friend's results: (game id, rank, level) per game.
    void sendResults(int userId, const std::vector<std::vector<int>>& games) {
        // With no games the answer still names its player, which is enough to open the details
        // without a game list.
        PlayerMessage answer;
        answer.set_command(GET_PLAYER_ACHIVEMENT);
        GetPlayerAchivement* results = answer.mutable_playerachivement();
        results->set_userid(userId);
        for (const std::vector<int>& game : games) {
            GameAchievement* entry = results->add_achivements();
            entry->set_uid(userId);
            entry->set_gameid(game[0]);
            entry->set_rank(game[1]);
            entry->set_level(game[2]);
        }
        serverSendsPlayer(answer);
    }
    // Leaving out friendId leaves the field unset, which is not the same as naming friend 0. The
    // screen then has to work out by itself whose removal was answered.
    void sendRemoved(bool success, std::optional<int> friendId = std::nullopt) {
        PlayerMessage answer;
        answer.set_command(FRIEND_ACTION);
        answer.mutable_friendactionresponse()->set_actiontype(1);
        answer.mutable_friendactionresponse()->set_issuccess(success);
        if (friendId) answer.mutable_friendactionresponse()->set_friendid(*friendId);
        serverSendsPlayer(answer);
    }
    // Results whose answer names no player.
    void sendUnnamedResults(int rank) {
        // The user id of the results is left unset here; the 0 goes into the game entry.
        PlayerMessage answer;
        answer.set_command(GET_PLAYER_ACHIVEMENT);
        GameAchievement* entry = answer.mutable_playerachivement()->add_achivements();
        entry->set_uid(0);
        entry->set_gameid(7);
        entry->set_rank(rank);
        serverSendsPlayer(answer);
    }
    // The rank the open dialog shows in its first game row; -1 without one.
    int shownRank() const {
        // Also -1 when row 0 has no cell. Otherwise the label has to hold a number, since
        // std::stoi throws on other text.
        if (details() == nullptr || details()->getGameList() == nullptr) return -1;
        auto* game = dynamic_cast<ListLevelGameCell*>(details()->getGameList()->getTableView()->cellAtIndex(0));
        return game != nullptr ? std::stoi(game->getValueLabel()->getString()) : -1;
    }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        // nameInRow() does not check for a missing cell, so this suits lists short enough for each
        // row to have one.
        for (int i = 0; i < list()->getTableView()->getNumberOfCells(); ++i) names.push_back(nameInRow(i));
        return names;
    }

    MyFriendList* list() const { return screen->getFriendList(); }
    MyFriendCell* row(int index) const {
        // The cast passes a null cell on, so callers get null both for a row without a cell and
        // for a cell of another type.
        return dynamic_cast<MyFriendCell*>(list()->getTableView()->cellAtIndex(index));
    }
    std::string nameInRow(int index) const { return row(index)->getNameLine()->getString(); }
    void tapRow(int index) {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_NE(row(index), nullptr);
        EXPECT_TRUE(TouchInjector::tap(row(index)->getBackground()));
        step();
    }
    UserInfoDialog* details() const {
        // Looked up afresh on each call, so it turns null once the dialog is removed and follows a
        // replacement.
        return dynamic_cast<UserInfoDialog*>(screen->getChildByTag(MyFriendScene::kTagDetails));
    }
    // The dialog object may exist while hidden, so visibility is what counts, including that of
    // its parents.
    bool spinnerShown() const { return seen(screen->getWaitingDialog()); }
    // The friend ids of the removal requests sent.
    std::vector<int> removalsSent() {
        // Flattened over the requests, in sending order, since one request can carry several ids.
        // A friend asked about twice appears twice.
        std::vector<int> ids;
        for (const PlayerMessage& sent : sentPlayerRequests(FRIEND_ACTION)) {
            EXPECT_EQ(sent.friendactionrequest().actiontype(), 1);
            for (int id : sent.friendactionrequest().friendid()) ids.push_back(id);
        }
        return ids;
    }
    std::vector<int> resultRequests() {
        std::vector<int> ids;
        for (const PlayerMessage& sent : sentPlayerRequests(GET_PLAYER_ACHIVEMENT)) {
            ids.push_back(sent.playerachivement().userid());
        }
        return ids;
    }
    // The details dialog's delete button, once the dialog has grown in.
    void pressDelete() {
        ASSERT_NE(details(), nullptr);
        // The button is looked for and tapped after the growing, when it has its final place and
        // size.
        advance(0.3f);
        engine::Node* button = engine::NodeQuery::findByTag(details(), UserInfoDialog::kTagDelete);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(TouchInjector::tap(button));
        step();
    }
    // The back button shares its tag with the friend list.
    engine::Node* backButton() const {
        for (engine::Node* child : screen->getChildren()) {
            // The cast tells the two apart; a plain lookup by tag could return the list.
            if (child->getTag() == MyFriendScene::kTagBack && dynamic_cast<engine::ui::Button*>(child)) return child;
        }
        return nullptr;
    }
    void answerConfirmation(kTagNewDialog_Button button) {
        // A dismissed question stays behind, emptied; the newest one is asked.
        engine::Node* question = nullptr;
        for (engine::Node* child : screen->getChildren()) {
            // There is no break, so the last match among the children wins.
            if (child->getTag() == MyFriendScene::kTagConfirmDelete) question = child;
        }
        ASSERT_NE(dynamic_cast<NewDialogYesNo*>(question), nullptr);
        advance(0.5f);
        engine::Node* pressed = engine::NodeQuery::findByTag(question, static_cast<int>(button));
        ASSERT_NE(pressed, nullptr);
        EXPECT_TRUE(TouchInjector::tap(pressed));
        advance(0.5f);  // the question has faded out
    }
    // The friend in the row is asked about, its details open and its removal is confirmed.
    void deleteFriendConfirmed(int index, int friendId) {
        // The row and the id must belong together: results for a friend other than the one tapped
        // would not open the details, and pressDelete() would fail.
        tapRow(index);
        sendResults(friendId, {});
        pressDelete();
        answerConfirmation(kTagNewDialog_Button::Yes);
    }
    // For lists of named(): row i shows friend 100 + i.
    void deleteRowConfirmed(int index) { deleteFriendConfirmed(index, 100 + index); }

    // Not owned: the running scene holds it. Null until openScreen() has run.
    MyFriendScene* screen = nullptr;
};

}  // namespace

// The request goes out on entry without a tap. Neither the ids 7, 3, 9 nor the names are in sorted
// order, so a screen that sorted the rows would be caught.
TEST_F(FriendScreenTest, EntryAsksForTheOnlineListAndTheAnswerFillsTheRowsInTheServersOrder) {
    openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getSceneType(), SceneBase::kSceneFriend);
    const std::vector<PlayerMessage> asked = sentPlayerRequests(GET_FRIEND_LIST);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].friendlistmessage().isonline());
    EXPECT_TRUE(spinnerShown());
    ASSERT_FALSE(firebase::Analytics::shared().screens().empty());
    EXPECT_EQ(firebase::Analytics::shared().screens().back().name, "Friend Scene");
    // Entering logs the same event as the button, though no button was tapped.
    EXPECT_EQ(analyticsEvents(), std::vector<std::string>{"Friend Scene Reload Button"});

    for (int tag : {MyFriendScene::kTagFind, MyFriendScene::kTagInviteFacebook}) {
        // This also proves that the node exists, because seen() returns true for null.
        EXPECT_FALSE(seen(screen->getChildByTag(tag))) << "tag " << tag;
    }
    EXPECT_FALSE(seen(screen->getSearchBox()));
    EXPECT_TRUE(seen(screen->getChildByTag(MyFriendScene::kTagReload)));

    sendFriends({{7, "Zed"}, {3, "Anh"}, {9, "Minh"}});
    EXPECT_FALSE(spinnerShown());
    EXPECT_TRUE(seen(list()));
    EXPECT_EQ(list()->getTableView()->getNumberOfCells(), 3);
    EXPECT_EQ(nameInRow(0), "Zed");
    EXPECT_EQ(nameInRow(1), "Anh");
    EXPECT_EQ(nameInRow(2), "Minh");
}

// The same empty answer has two outcomes, decided by the search flag: without a find the list just
// disappears, after one the label appears as well.
TEST_F(FriendScreenTest, AnEmptyAnswerHidesTheListAndOnlyAfterAFindSaysNothingWasFound) {
    openScreen();
    sendFriends(named(2));

    sendFriends({});
    EXPECT_FALSE(seen(list()));
    EXPECT_FALSE(seen(screen->getNotFoundLabel()));
    EXPECT_FALSE(seen(screen->getEmptyPicture()));
    EXPECT_EQ(list()->getListFriendObj().size(), 2u) << "the rows are hidden, not replaced";

    screen->getSearchBox()->setText("Minh");
    // Called directly because the find button is hidden on this screen.
    screen->eventFind();
    EXPECT_TRUE(screen->getSearchFlag());
    // The one request is still the one from entry, as the records were not cleared.
    EXPECT_EQ(sentPlayerRequests(GET_FRIEND_LIST).size(), 1u) << "a find sends nothing";
    EXPECT_FALSE(spinnerShown()) << "so no spinner waits for an answer";
    EXPECT_EQ(firebase::Analytics::shared().events().back().parameterValue, "Key : Minh");
    sendFriends({});
    engine::Label* notFound = screen->getNotFoundLabel();
    EXPECT_TRUE(seen(notFound));
    EXPECT_EQ(notFound->getString(), text("Không tìm thấy."));
    EXPECT_FLOAT_EQ(notFound->getPositionX(), kWidth / 2);
    // Halfway between the bottom of the screen and the search box.
    EXPECT_FLOAT_EQ(notFound->getPositionY(), screen->getSearchBox()->getPositionY() / 2);

    // A filled answer brings the list back even though a find came before it.
    sendFriends(named(1));
    EXPECT_TRUE(seen(list()));
    EXPECT_FALSE(seen(screen->getNotFoundLabel()));
    EXPECT_EQ(nameInRow(0), "F0");
}

TEST_F(FriendScreenTest, TheReloadButtonClearsTheSearchAndAsksAgainWithTheSpinner) {
    openScreen();
    sendFriends(named(1));
    screen->getSearchBox()->setText("abc");
    screen->eventFind();
    // The spinner has to be off before the tap, or the later check could not tell that the reload
    // started it.
    screen->disableWaitingDialog();
    clearRecords();

    EXPECT_TRUE(TouchInjector::tap(screen->getChildByTag(MyFriendScene::kTagReload)));
    step();
    EXPECT_EQ(screen->getSearchBox()->getText(), "");
    EXPECT_FALSE(screen->getSearchFlag());
    EXPECT_TRUE(spinnerShown());
    EXPECT_EQ(sentPlayerRequests(GET_FRIEND_LIST).size(), 1u);
    EXPECT_EQ(analyticsEvents(), std::vector<std::string>{"Friend Scene Reload Button"});
    EXPECT_EQ(taps(), 1u);
}

// Both ways of failing must end alike: the spinner goes, the error shows, and the button works
// again. Otherwise the player would be stuck behind the spinner.
TEST_F(FriendScreenTest, AReloadWithoutAUsableAnswerEndsItsSpinnerAndTheButtonAsksAgain) {
    const struct {
        const char* way;
        // Brings about the end of the reload. Each one runs with the spinner already showing.
        std::function<void()> end;
    } ways[] = {
        {"no answer", [this] { advance(15.0f); }},
        {"an answer without its list",
         [this] {
             PlayerMessage bare;
             // The command alone, with the list left unset, unlike sendFriends({}), which does set
             // it.
             bare.set_command(GET_FRIEND_LIST);
             serverSends(PLAYER_CMD, bare);
         }},
    };
    openScreen();
    sendFriends(named(1));
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Cleared on each pass, so the two requests counted below are the two taps of this pass.
        clearRecords();
        EXPECT_TRUE(TouchInjector::tap(screen->getChildByTag(MyFriendScene::kTagReload)));
        ASSERT_TRUE(spinnerShown());

        way.end();

        EXPECT_FALSE(spinnerShown());
        EXPECT_TRUE(shows(screen->getChildByTag(SceneBase::kTagError), text(Controller::kConnectionFailedKey)))
            << "the player is told once";
        // Removed so that the next pass can find just its own notice.
        screen->removeChildByTag(SceneBase::kTagError);
        EXPECT_TRUE(TouchInjector::tap(screen->getChildByTag(MyFriendScene::kTagReload)));
        EXPECT_EQ(sentPlayerRequests(GET_FRIEND_LIST).size(), 2u);
        // The second reload gets no answer, so its spinner is ended by hand and the next pass
        // starts without one.
        screen->disableWaitingDialog();
    }
}

// The second line of a row has two uses: the room for a friend who is playing, the time away for
// one who is offline. It is hidden for a friend waiting in the lobby.
TEST_F(FriendScreenTest, EachRowShowsWhereItsFriendIsAndTheBalancesWithoutSign) {
    const long long minute = 60 * 1000;
    openScreen();
    // Times away are cut down to whole units: 90 minutes shows as 1 hour, 30 seconds as 0 minutes.
    // A last log-in of 0 also shows 0 minutes and not the time since 1970.
    sendFriends({{1, "Playing", true, true, 10, 1234567, 42, 0, -5000, 12000},
                 {2, "Lobby", true, false},
                 {3, "Away90", false, false, 0, 0, 0, kNow - 90 * minute},
                 {4, "Away30s", false, false, 0, 0, 0, kNow - 30 * 1000},
                 {5, "Never", false}});
    const struct {
        int row;
        std::string status;
        bool statusCentred;
        bool roomShown;
        std::string room;
        bool countShown;
        bool online;
    } rows[] = {
        {0, text("Mậu Binh") + " - 1.234.567", false, true, "Room 42", true, true},
        {1, text("Sảnh chờ"), true, false, "", false, true},
        {2, "Offline", false, true, "1 giờ", false, false},
        {3, "Offline", false, true, "0 phút", false, false},
        {4, "Offline", false, true, "0 phút", false, false},
    };
    for (const auto& expected : rows) {
        SCOPED_TRACE(expected.row);
        MyFriendCell* cell = row(expected.row);
        ASSERT_NE(cell, nullptr);
        const float middle = cell->getBackground()->getContentSize().height / 2;
        engine::Label* status = cell->getStatusLine();
        EXPECT_EQ(status->getString(), expected.status);
        // A status standing alone sits in the middle of the row. With a second line it moves up by
        // half its own height to make room.
        EXPECT_FLOAT_EQ(status->getPositionY(),
                        expected.statusCentred ? middle : middle + status->getContentSize().height / 2);
        EXPECT_EQ(cell->getRoomLine()->isVisible(), expected.roomShown);
        if (expected.roomShown) {
            EXPECT_EQ(cell->getRoomLine()->getString(), expected.room);
        }
        EXPECT_EQ(cell->getPlayerCountLine()->isVisible(), expected.countShown);
        EXPECT_EQ(cell->getOnlineDot()->isVisible(), expected.online);
        EXPECT_EQ(cell->getOfflineDot()->isVisible(), !expected.online);
        // The button is enabled for a playing friend but stays hidden in each row, so the two
        // states are checked apart.
        EXPECT_EQ(cell->getPlayButton()->isEnable(), expected.countShown);
        EXPECT_FALSE(cell->getPlayButton()->isVisible());
    }
    EXPECT_EQ(row(0)->getPlayerCountLine()->getString(), " (3/4)") << "fixed, not the room's 1 of 4";
    // Sent as -5000: the sign is dropped and dots separate the thousands.
    EXPECT_EQ(row(0)->getPaidAmount()->getString(), "5.000");
    EXPECT_EQ(row(0)->getFreeAmount()->getString(), "12.000");
}

TEST_F(FriendScreenTest, ScrolledRowsAreReusedAndShowAndReportTheirNewFriend) {
    openScreen();
    std::vector<Friend> friends = named(30);
    // The one offline friend. A reused cell that kept the state of its former online friend would
    // show the wrong status or dot.
    friends[20].online = false;
    sendFriends(friends);
    UIEditTableView* table = list()->getTableView();
    const size_t built = table->getCellsInUse().size();
    // Without this the table would have a cell for each row, and nothing would need reusing.
    ASSERT_LT(built, 30u);

    // Moves the content by 84 * 18 = 1512, far enough for row 20 to get a cell.
    table->setContentOffset(engine::Vec2(0, table->getContentOffset().y + 84 * 18));
    step();
    MyFriendCell* reused = row(20);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->getNameLine()->getString(), "F20");
    EXPECT_EQ(reused->getStatusLine()->getString(), "Offline");
    EXPECT_TRUE(reused->getOfflineDot()->isVisible());
    // The allowance of one covers an additional cell after scrolling; rebuilding the rows would
    // leave many more.
    EXPECT_LE(engine::NodeQuery::findAllByType<MyFriendCell>(table).size(), built + 1)
        << "rows are reused, not rebuilt";

    clearRecords();
    tapRow(20);
    // Friend 120 is row 20 of named(), so the cell reports its new friend and not the one it was
    // first built for.
    EXPECT_EQ(resultRequests(), std::vector<int>{120});
}

TEST_F(FriendScreenTest, ATappedRowOpensItsFriendsRanksAndANewAnswerReplacesTheDialog) {
    openScreen();
    sendFriends({{7, "Zed", true, false, 0, 0, 0, 0, -250000}, {8, "Anh"}});
    clearRecords();

    tapRow(0);
    EXPECT_EQ(resultRequests(), std::vector<int>{7});
    EXPECT_FALSE(spinnerShown());
    // Rank and level differ widely in each game, so the label shows which one was used: the second
    // row is game 7 with rank 12 and level 98.
    sendResults(7, {{10, 3, 99}, {7, 12, 98}});
    UserInfoDialog* first = details();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), 100);
    EXPECT_EQ(first->getIdxListFriend(), 0);
    std::vector<std::string> texts;
    for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(first))
        texts.push_back(label->getString());
    for (const std::string& shown : {std::string("Zed"), std::string("250.000"), text("Cấp độ")}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    }
    ListLevelGame* games = first->getGameList();
    ASSERT_NE(games, nullptr);
    auto* game = dynamic_cast<ListLevelGameCell*>(games->getTableView()->cellAtIndex(1));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getNameLabel()->getString(), text("Tiến Lên Miền Nam"));
    EXPECT_EQ(game->getValueLabel()->getString(), "12") << "the rank, not the level";

    TouchInjector::backKey();
    step();
    clearRecords();
    // The second tap comes before the first answer, so row 0 is the one whose details are wanted
    // when the answers arrive.
    tapRow(1);
    tapRow(0);
    EXPECT_EQ(resultRequests(), (std::vector<int>{8, 7})) << "two quick taps, two requests";
    sendResults(8, {});
    sendResults(7, {});
    step();
    // Checked after both answers: one dialog is left, and it belongs to row 0.
    ASSERT_EQ(engine::NodeQuery::findAllByType<UserInfoDialog>(screen).size(), 1u);
    EXPECT_EQ(details()->getIdxListFriend(), 0) << "both answers open the last tapped row";
    EXPECT_EQ(details()->getGameList(), nullptr) << "no games, no list";
}

TEST_F(FriendScreenTest, ManyGamesScrollInsideTheDialog) {
    openScreen();
    sendFriends(named(1));
    tapRow(0);
    std::vector<std::vector<int>> games;
    // The same game twelve times; what matters is the number of rows, which must be taller than
    // the view.
    for (int i = 0; i < 12; ++i) games.push_back({7, i, 0});
    sendResults(100, games);
    UIEditTableView* table = details()->getGameList()->getTableView();
    EXPECT_FLOAT_EQ(table->getViewSize().height, 310.0f);
    EXPECT_GT(table->getInnerContainerSize().height, table->getViewSize().height);
}

TEST_F(FriendScreenTest, TheDialogTakesEveryTouchAndClosesOnATapOutsideWithoutARequest) {
    openScreen();
    sendFriends(named(2));
    tapRow(0);
    sendResults(100, {});
    // The point below is converted through the dialog's transform, so the dialog must have stopped
    // growing first.
    advance(0.3f);
    clearRecords();

    // Inside the frame, away from the button; row 0 lies beneath.
    const engine::Vec2 inside = details()->convertToWorldSpace(engine::Vec2(30, 30));
    EXPECT_TRUE(TouchInjector::tap(inside));
    step();
    EXPECT_NE(details(), nullptr);
    EXPECT_FALSE(details()->isClosing());
    EXPECT_EQ(sentCount(), 0u);

    // A corner of the screen, well outside the frame. The dialog takes this tap as well, so it
    // closes without reaching the screen below.
    EXPECT_TRUE(TouchInjector::tap(engine::Vec2(5, 5)));
    advance(0.4f);
    EXPECT_EQ(details(), nullptr);
    EXPECT_EQ(sentCount(), 0u) << "neither the closing tap nor a row beneath sends";
}

TEST_F(FriendScreenTest, DeletingAsksFirstAndTheRemovalShiftsTheRowsUp) {
    openScreen();
    sendFriends(named(5));
    clearRecords();

    tapRow(2);
    sendResults(102, {});
    pressDelete();
    // The details give way to the question at once; whether they are already gone or still fading
    // does not matter.
    EXPECT_TRUE(details() == nullptr || details()->isClosing());
    answerConfirmation(kTagNewDialog_Button::No);
    EXPECT_TRUE(removalsSent().empty());

    // The No above left nothing behind: the same friend can be opened and asked about again, and
    // this time one request goes out.
    deleteRowConfirmed(2);
    EXPECT_EQ(removalsSent(), std::vector<int>{102});
    EXPECT_FALSE(spinnerShown());

    sendRemoved(true);
    EXPECT_EQ(list()->getTableView()->getNumberOfCells(), 4);
    // Removing F2 from F0 to F4 leaves F0, F1, F3, F4, so row 2 now shows F3.
    EXPECT_EQ(nameInRow(2), "F3");
    clearRecords();
    tapRow(2);
    // The row has to report the friend it now shows. With an id kept from before the shift it
    // would ask for 102.
    EXPECT_EQ(resultRequests(), std::vector<int>{103});
    sendResults(103, {});
    pressDelete();
    answerConfirmation(kTagNewDialog_Button::Yes);
    EXPECT_EQ(removalsSent(), std::vector<int>{103});
}

TEST_F(FriendScreenTest, ARefusedRemovalLeavesTheRow) {
    openScreen();
    sendFriends(named(3));
    deleteRowConfirmed(1);
    // No id is given, so the refusal concerns the one removal awaited.
    sendRemoved(false);
    EXPECT_EQ(list()->getTableView()->getNumberOfCells(), 3);
    EXPECT_EQ(nameInRow(1), "F1");
}

TEST_F(FriendScreenTest, TheDeleteButtonActsOnceWhileTheDialogCloses) {
    openScreen();
    sendFriends(named(2));
    tapRow(1);
    sendResults(101, {});
    advance(0.3f);
    engine::Node* button = engine::NodeQuery::findByTag(details(), UserInfoDialog::kTagDelete);
    auto* control = dynamic_cast<engine::ui::ControlButton*>(button);
    ASSERT_NE(control, nullptr);
    // Calling the handler directly puts both presses in the same frame, before the closing dialog
    // can be removed. A second question would let the player confirm twice.
    details()->touchUpButton(control, engine::ui::Control::EventType::TouchUpInside);
    details()->touchUpButton(control, engine::ui::Control::EventType::TouchUpInside);
    step();
    EXPECT_EQ(engine::NodeQuery::findAllByType<NewDialogYesNo>(screen).size(), 1u);
}

TEST_F(FriendScreenTest, ARowThatAShorterListNoLongerHoldsOpensAsksAndRemovesNothing) {
    openScreen();
    sendFriends(named(5));
    tapRow(4);
    sendResults(104, {});
    pressDelete();
    // Friend 104 disappears while the question about it is still open.
    sendFriends(named(2));
    clearRecords();

    sendResults(104, {});
    EXPECT_EQ(details(), nullptr) << "the tapped row is gone";
    answerConfirmation(kTagNewDialog_Button::Yes);
    EXPECT_TRUE(removalsSent().empty());
    // No request went out, so this success matches nothing awaited and must not take one of the
    // two remaining rows.
    sendRemoved(true);
    EXPECT_EQ(list()->getTableView()->getNumberOfCells(), 2);
}

// The friend is followed by id, not by row. Friend 100 moves from row 0 to row 2 and then to row
// 1, so a remembered row would point at someone else at each stage.
TEST_F(FriendScreenTest, AReorderingReloadLeavesTheDetailsAndTheRemovalWithTheFriendTapped) {
    openScreen();
    sendFriends(named(3));
    clearRecords();

    tapRow(0);
    sendFriends({{102, "F2"}, {101, "F1"}, {100, "F0"}});  // the reload answers before the results
    sendResults(100, {});
    ASSERT_NE(details(), nullptr);
    EXPECT_EQ(details()->getFriendInfo()->getUserID(), 100);
    EXPECT_EQ(details()->getIdxListFriend(), 2);

    pressDelete();
    sendFriends({{101, "F1"}, {100, "F0"}, {102, "F2"}});  // and another while the question is open
    answerConfirmation(kTagNewDialog_Button::Yes);
    // By now row 0 holds 101 and row 2 holds 102, so a removal sent by either earlier row would
    // name the wrong friend.
    EXPECT_EQ(removalsSent(), std::vector<int>{100});
}

TEST_F(FriendScreenTest, TheRemovalAnswerTakesAwayTheRowOfTheFriendItNamesOncePerRequest) {
    struct Case {
        const char* what;
        std::optional<int> namedInAnswer;
        std::vector<std::string> left;
    } cases[] = {
        {"the answer names no one: the friend asked about", std::nullopt, {"F1", "F2"}},
        {"the answer names the friend asked about", 100, {"F1", "F2"}},
        {"the answer names a friend not asked about: nothing", 102, {"F0", "F1", "F2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openScreen();
        sendFriends(named(3));
        // Nothing is awaited yet on this fresh screen.
        sendRemoved(true);
        EXPECT_EQ(shownNames().size(), 3u) << "an answer not asked for removes nothing";

        deleteRowConfirmed(0);
        // Moves F0 from row 0 to row 1 while its removal is awaited. Removing by the row asked
        // about would take F2.
        sendFriends({{102, "F2"}, {100, "F0"}, {101, "F1"}});
        sendRemoved(true, c.namedInAnswer);
        std::vector<std::string> left = shownNames();
        // Sorted because the reload changed the order, and this check is just about who is left.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left);
    }
    // The last case was answered with the wrong name, so the removal of 100 is still awaited. The
    // first answer takes F0 away and ends the wait; the second finds nothing to act on.
    sendRemoved(true, 100);
    sendRemoved(true, 100);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"F2", "F1"})) << "a repeated answer removes nothing more";
}

TEST_F(FriendScreenTest, TwoRemovalsAwaitedTogetherBothGoInEveryAnswerOrder) {
    struct Case {
        const char* what;
        std::vector<std::optional<int>> answers;
    } cases[] = {
        {"named, in the order asked", {100, 102}},
        {"named, the other way round", {102, 100}},
        {"unnamed: the oldest first", {std::nullopt, std::nullopt}},
        {"one of each", {102, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openScreen();
        sendFriends(named(3));
        deleteRowConfirmed(0);
        // Row 2 is still friend 102, since rows stay in place until the server answers.
        deleteRowConfirmed(2);
        EXPECT_EQ(removalsSent(), (std::vector<int>{100, 102}));
        // In the mixed case 102 is settled by name, and the unnamed answer then goes to the oldest
        // removal still waiting, 100.
        for (const std::optional<int>& answer : c.answers) sendRemoved(true, answer);
        EXPECT_EQ(shownNames(), std::vector<std::string>{"F1"});
        clearRecords();
    }
}

// Id 0 is a real friend, so a missing id must be told from a zero one by the field being set and
// not by its value.
TEST_F(FriendScreenTest, FriendZeroIsRemovedLikeAnyOtherAndItsSecondAnswerRemovesNoOneElse) {
    openScreen();
    sendFriends({{0, "Zero"}, {101, "F1"}});
    clearRecords();
    tapRow(0);
    EXPECT_EQ(resultRequests(), std::vector<int>{0});
    sendResults(0, {});
    ASSERT_NE(details(), nullptr) << "friend 0's results open its details";
    pressDelete();
    answerConfirmation(kTagNewDialog_Button::Yes);
    // The row is still there before the answer, so a second request for the same friend can be
    // made.
    tapRow(0);
    sendResults(0, {});
    pressDelete();
    answerConfirmation(kTagNewDialog_Button::Yes);
    EXPECT_EQ(removalsSent(), (std::vector<int>{0, 0})) << "asked again before the answer";

    sendRemoved(true, 0);
    EXPECT_EQ(shownNames(), std::vector<std::string>{"F1"});
    // Friend 0 is already gone, so an unnamed answer to its second request must not fall on F1.
    sendRemoved(true);
    EXPECT_EQ(shownNames(), std::vector<std::string>{"F1"});
}

TEST_F(FriendScreenTest, ARefusedRemovalEndsItsWaitAndKeepsItsRow) {
    struct Case {
        const char* what;
        std::optional<int> refused;
        std::vector<std::string> left;
    } cases[] = {
        {"named: the second asked is refused", 102, {"F1", "F2"}},
        {"unnamed: the oldest is refused", std::nullopt, {"F0", "F1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openScreen();
        sendFriends(named(3));
        deleteRowConfirmed(0);
        deleteRowConfirmed(2);
        sendRemoved(false, c.refused);
        EXPECT_EQ(shownNames().size(), 3u) << "a refusal keeps the row";
        // Shows which wait the refusal ended. After 102 is refused this removes 100; after an
        // unnamed refusal, which counts for 100, it removes 102.
        sendRemoved(true);  // the one still awaited
        EXPECT_EQ(shownNames(), c.left);

        clearRecords();
        const int refusedId = c.refused ? *c.refused : 100;
        // The row depends on who is left: 102 is at row 1 of F1, F2, and 100 is at row 0 of F0,
        // F1.
        deleteFriendConfirmed(c.refused ? 1 : 0, refusedId);
        EXPECT_EQ(removalsSent(), std::vector<int>{refusedId}) << "a refused removal may be asked for again";
    }
}

TEST_F(FriendScreenTest, ResultsOpenOnlyInTheDetailsOfTheFriendTheyBelongTo) {
    struct Case {
        const char* what;
        std::vector<int> answerOrder;
    } cases[] = {
        {"the earlier tap's answer first", {100, 101}},
        {"the later tap's answer first", {101, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openScreen();
        sendFriends(named(2));
        // Both requests are now open, and the later tap, friend 101, decides whose details may
        // appear.
        tapRow(0);
        tapRow(1);
        for (int id : c.answerOrder) {
            // The rank reveals the owner: friend 100 gets 10 and friend 101 gets 11.
            sendResults(id, {{7, id - 90, 0}});
            // No dialog is fine here, since friend 100's answer may come first and opens nothing.
            if (details() == nullptr) continue;
            EXPECT_EQ(details()->getFriendInfo()->getUserID(), 101);
            EXPECT_EQ(shownRank(), 11) << "only friend 101's own results";
        }
        ASSERT_NE(details(), nullptr);
        EXPECT_EQ(details()->getFriendInfo()->getUserID(), 101);
        EXPECT_EQ(shownRank(), 11);

        pressDelete();
        answerConfirmation(kTagNewDialog_Button::Yes);
        EXPECT_EQ(removalsSent(), std::vector<int>{101});
        clearRecords();
    }

    // Results that name no player are taken as the tapped friend's.
    tapRow(0);
    sendUnnamedResults(33);
    ASSERT_NE(details(), nullptr);
    EXPECT_EQ(details()->getFriendInfo()->getUserID(), 100);
    EXPECT_EQ(shownRank(), 33);
}

TEST_F(FriendScreenTest, RowsOfAHiddenListTakeNoTaps) {
    openScreen();
    sendFriends(named(2));
    sendFriends({});
    clearRecords();
    // The cell still exists in the hidden list, so the tap below is aimed at a real node.
    ASSERT_NE(row(0), nullptr);
    // Not tapRow(), which expects the tap to be taken.
    TouchInjector::tap(row(0)->getBackground());
    step();
    EXPECT_TRUE(resultRequests().empty());
}

TEST_F(FriendScreenTest, TheBackKeyClosesTheDetailsFirstAndThenLeavesForTheLobby) {
    openScreen();
    sendFriends(named(1));
    tapRow(0);
    sendResults(100, {});
    ASSERT_NE(details(), nullptr);

    TouchInjector::backKey();
    step();
    EXPECT_EQ(details(), nullptr);
    EXPECT_NE(runningScreen<MyFriendScene>(), nullptr);

    TouchInjector::backKey();
    // The change to the lobby is given two frames.
    step(2);
    EXPECT_NE(runningScreen<NewMainScene>(), nullptr);
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::None);
}

TEST_F(FriendScreenTest, TheBackButtonLeavesForTheLobbyEvenWithThePasswordDialogOpen) {
    openScreen();
    engine::BoxedInt* row = engine::BoxedInt::create(3);
    // The payload is the row, boxed as an engine object so that it can travel with the event.
    engine::EventDispatcher::getInstance()->dispatchCustomEvent(MyFriendScene::kEventAfterSetPass, row);
    ASSERT_NE(screen->getChildByTag(MyFriendScene::kTagSetPass), nullptr);
    // Unlike with the details, one press leaves the screen at once and does not close the dialog
    // first.
    TouchInjector::backKey();
    step(2);
    EXPECT_NE(runningScreen<NewMainScene>(), nullptr);

    openScreen();
    sendFriends(named(1));  // the spinner goes
    EXPECT_TRUE(TouchInjector::tap(backButton()));
    step(2);
    EXPECT_NE(runningScreen<NewMainScene>(), nullptr);
}

TEST_F(FriendScreenTest, OkOnTheLostConnectionNoticeLeadsToTheLogIn) {
    openScreen();
    client.host().deliverDisconnected();
    step();
    engine::Node* notice = screen->getChildByTag(SceneBase::kTagNoticeToLogin);
    ASSERT_NE(notice, nullptr);
    advance(0.5f);
    engine::Node* ok = engine::NodeQuery::findByTag(notice, static_cast<int>(kTagNewDialog_Button::Ok));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(TouchInjector::tap(ok));
    step(2);
    EXPECT_NE(runningScreen<NewLoginScene>(), nullptr);
}

TEST_F(FriendScreenTest, TheFacebookPluginsReportsInviteTheReportedIds) {
    openScreen();
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    // A finished API call is enough to start an invitation, whatever it returned.
    facebook.notify([](social::FacebookListener& listener) { listener.onAPI("me", "{}"); });
    std::vector<social::FacebookPlugin::Call> invites = facebook.callsNamed("inviteFriendsWithInviteIds");
    ASSERT_EQ(invites.size(), 1u) << "even with no ids yet";

    facebook.notify([](social::FacebookListener& listener) {
        social::InvitableFriend ana;
        ana.name = "Ana";
        ana.userId = "fb1";
        social::InvitableFriend bo;
        bo.name = "Bo";
        bo.userId = "fb2";
        listener.onRequestInvitableFriends({ana, bo});
    });
    EXPECT_EQ(screen->getInviteeIds(), (std::vector<std::string>{"fb1", "fb2"}));
    invites = facebook.callsNamed("inviteFriendsWithInviteIds");
    // The calls add up, so this is the one from above plus one for the new ids.
    ASSERT_EQ(invites.size(), 2u);
    const std::vector<std::string>& arguments = invites.back().arguments;
    // Searched for anywhere in the arguments, so their order is not fixed by this test.
    EXPECT_NE(std::find(arguments.begin(), arguments.end(), "Mời chơi Mavru"), arguments.end());
    EXPECT_NE(std::find(arguments.begin(), arguments.end(), "Cùng chơi Mavru thôi !"), arguments.end());
}

// ---- the room-password dialog ----

class PasswordDialogTest : public FriendScreenTest {
protected:
    // The event is handled during the dispatch, so the dialog can be looked up right after it.
    // Null when none is open.
    SetPassDialogFriendScene* postAfterSetPass(int row) {
        engine::EventDispatcher::getInstance()->dispatchCustomEvent(MyFriendScene::kEventAfterSetPass,
                                                                    engine::BoxedInt::create(row));
        return dynamic_cast<SetPassDialogFriendScene*>(screen->getChildByTag(MyFriendScene::kTagSetPass));
    }
    // Goes through the keyboard as a player would, since the echo reacts to it opening and to
    // return.
    static void enter(SetPassDialogFriendScene* dialog, const std::string& typed) {
        engine::ui::EditBox* box = dialog->getPasswordBox();
        box->openKeyboard();
        box->typeText(typed);
        box->pressReturn();
    }
};

TEST_F(PasswordDialogTest, TheEchoShowsTheMaskedEntryOrThatNothingWasEntered) {
    openScreen();
    SetPassDialogFriendScene* dialog = postAfterSetPass(3);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getRow(), 3);
    EXPECT_EQ(dialog->getLocalZOrder(), 100);

    dialog->getPasswordBox()->openKeyboard();
    // The echo makes way while the player types and comes back on return.
    EXPECT_FALSE(dialog->getEchoLabel()->isVisible());
    dialog->getPasswordBox()->pressReturn();
    EXPECT_TRUE(dialog->getEchoLabel()->isVisible());
    EXPECT_EQ(dialog->getEchoLabel()->getString(), "(Chưa có)");
    EXPECT_EQ(dialog->getEchoLabel()->getTextColor(), engine::Color4B(105, 105, 105, 255));

    enter(dialog, "abcd");
    EXPECT_EQ(dialog->getEchoLabel()->getString(), "****");
    EXPECT_EQ(dialog->getEchoLabel()->getTextColor(), engine::Color4B::WHITE);
    // The box is emptied once the entry is taken, so the password has to be read from the dialog,
    // not from the box.
    EXPECT_EQ(dialog->getPasswordBox()->getText(), "");
    EXPECT_EQ(dialog->getEnteredPassword(), "abcd");
}

TEST_F(PasswordDialogTest, EveryButtonClosesItOnceWithOneSoundAndNothingIsSent) {
    for (int tag : {UIEmptyDialog::kTagButtonYes, UIEmptyDialog::kTagButtonCancel, UIEmptyDialog::kTagButtonClose}) {
        SCOPED_TRACE(tag);
        openScreen();
        SetPassDialogFriendScene* dialog = postAfterSetPass(1);
        dialog->getPasswordBox()->openKeyboard();
        // Typed but not confirmed with return, so the text is still in the box and Cancel has
        // something to clear.
        dialog->getPasswordBox()->typeText("xy");
        advance(0.5f);
        clearRecords();

        auto* button = dynamic_cast<engine::ui::ControlButton*>(engine::NodeQuery::findByTag(dialog, tag));
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::ui::Control::EventType::TouchUpInside);
        // The second press comes while the dialog is closing and must add neither a sound nor a
        // request.
        button->sendActionsForControlEvents(engine::ui::Control::EventType::TouchUpInside);
        advance(0.5f);
        // The dialog is hidden rather than destroyed, which is why it can still be read here.
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(taps(), 1u);
        EXPECT_EQ(sentCount(), 0u);
        if (tag == UIEmptyDialog::kTagButtonCancel) {
            EXPECT_EQ(dialog->getPasswordBox()->getText(), "");
        }
    }
}

TEST_F(PasswordDialogTest, ASecondRequestReplacesTheDialogAndABadPayloadIsIgnored) {
    openScreen();
    postAfterSetPass(1);
    SetPassDialogFriendScene* second = postAfterSetPass(2);
    step();
    EXPECT_EQ(engine::NodeQuery::findAllByType<SetPassDialogFriendScene>(screen).size(), 1u);
    EXPECT_EQ(second->getRow(), 2);

    engine::EventDispatcher::getInstance()->dispatchCustomEvent(MyFriendScene::kEventAfterSetPass, nullptr);
    // The same object as before, so the null payload neither closed the open dialog nor replaced
    // it.
    EXPECT_EQ(screen->getChildByTag(MyFriendScene::kTagSetPass), second);
}
