/*
 * Drives the profile screen against the test host: a test opens the scene, plays server answers
 * into it or taps its nodes, then checks the nodes shown and the requests the host recorded. The
 * send helpers each build one PlayerMessage and deliver it through the test bed, while the touch
 * helpers work on the `screen` pointer that openScreen() stores, so the screen has to be opened
 * before they are used. Picking an avatar runs through several of them in order:
 * openFreeAvatars(), pickAvatar(), answerQuestion(), then avatarsSent() for what reached the
 * server. Records pile up from the log-in on, so tests that count requests, taps or events from a
 * later moment call clearRecords() first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/SceneTransition.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/social/NewDialogEditAvatar.h"
#include "scenes/social/NewDialogListAvatar.h"
#include "scenes/social/NewGameInfoCell.h"
#include "scenes/social/NewGridAvatar_1.h"
#include "scenes/social/NewInfoScene.h"
#include "scenes/social/NewListViewGameInfo.h"
#include "social/SocialTestBed.h"
#include "ui/NewDialogYesNo.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/UIAvatar.h"
#include "ui/UIEditTableView.h"
#include "ui/kTagNewDialog_Button.h"

using engine::TouchInjector;

namespace {

// Not http: the avatars are never fetched.
std::vector<std::string> links(int count) {
    std::vector<std::string> found;
    // The number in a link is its position in the list, so picking index 2 must send
    // "free/avatar2.png". A count of 0 gives an empty list.
    for (int i = 0; i < count; ++i) found.push_back("free/avatar" + std::to_string(i) + ".png");
    return found;
}

class ProfileScreenTest : public SocialTestBed {
protected:
    NewInfoScene* openScreen() {
        // Each call puts a new scene in place and overwrites the pointer, which lets the looping
        // tests start every pass on a fresh screen. The result is null if the running scene holds
        // no such screen.
        screen = open<NewInfoScene>(NewInfoScene::scene());
        return screen;
    }

    // (game id, win, lose, draw, quit, level) per game, of the player named (none: no one named).
    void sendStatistics(const std::vector<std::vector<int>>& games, std::optional<int> userId = kMyUserId) {
        PlayerMessage answer;
        answer.set_command(GET_PLAYER_ACHIVEMENT);
        GetPlayerAchivement* results = answer.mutable_playerachivement();
        // With std::nullopt the answer's user id stays unset, which differs from naming user 0;
        // only the entries then carry a 0.
        if (userId) results->set_userid(*userId);
        for (const std::vector<int>& game : games) {
            GameAchievement* entry = results->add_achivements();
            entry->set_uid(userId.value_or(0));
            // Each inner list needs six numbers, as they are read without a bounds check. {10, 5,
            // 4, 3, 2, 9} is game 10 with 5 won, 4 lost, 3 drawn, 2 quit, at level 9.
            entry->set_gameid(game[0]);
            entry->set_win(game[1]);
            entry->set_lose(game[2]);
            entry->set_draw(game[3]);
            entry->set_quit(game[4]);
            entry->set_level(game[5]);
        }
        serverSendsPlayer(answer);
    }
    void sendFreeAvatars(const std::vector<std::string>& list) {
        PlayerMessage answer;
        answer.set_command(FREE_AVATAR);
        // Taking the mutable field marks it as present, so an empty list still goes out as a
        // free-avatar answer with no links.
        FreeAvatar* avatars = answer.mutable_avatarfreeresp();
        for (const std::string& link : list) avatars->add_linkavatar(link);
        serverSendsPlayer(answer);
    }
    void sendAvatarSet(const std::string& link) {
        PlayerMessage answer;
        answer.set_command(SET_AVATAR);
        // The confirmation carries its link in the same field as the request that avatarsSent()
        // reads.
        answer.mutable_setavatarrequest()->set_avatar(link);
        serverSendsPlayer(answer);
    }
    void sendActivationSetting(bool enabled) {
        PlayerMessage answer;
        answer.set_command(GAME_SETTING);
        answer.mutable_settingmsg()->set_enableactive(enabled);
        serverSendsPlayer(answer);
    }

    std::vector<std::string> avatarsSent() {
        std::vector<std::string> sent;
        for (const PlayerMessage& message : sentPlayerRequests(SET_AVATAR))
            sent.push_back(message.setavatarrequest().avatar());
        return sent;
    }
    // The picked link is kept in the settings while the question is open; a Yes leaves it empty
    // again.
    static std::string waitingLink() {
        return engine::Settings::getInstance()->getString(NewInfoScene::kLinkFreeAvatarKey);
    }

    // Null when no child has the tag, which is how the tests see that the dialog has closed.
    NewDialogListAvatar* freeAvatarDialog() const {
        return dynamic_cast<NewDialogListAvatar*>(screen->getChildByTag(NewInfoScene::kTagFreeAvatarDialog));
    }
    std::vector<NewUIGirdViewCell*> avatarCells() const {
        return engine::NodeQuery::findAllByType<NewUIGirdViewCell>(freeAvatarDialog());
    }
    void pickAvatar(int index) {
        std::vector<NewUIGirdViewCell*> cells = avatarCells();
        // A negative index becomes a huge size_t and fails here too. A failed ASSERT leaves only
        // this helper, and the calling test runs on.
        ASSERT_LT(static_cast<size_t>(index), cells.size());
        EXPECT_TRUE(TouchInjector::tap(cells[static_cast<size_t>(index)]));
        step();
    }
    void answerQuestion(kTagNewDialog_Button button) {
        engine::Node* question = nullptr;
        // The loop has no break, so if several children carry the tag, the last one is taken.
        for (engine::Node* child : screen->getChildren()) {
            if (child->getTag() == NewInfoScene::kTagConfirmAvatar) question = child;
        }
        // The cast of a null pointer is null, so this catches both a missing question and a node
        // of another type.
        ASSERT_NE(dynamic_cast<NewDialogYesNo*>(question), nullptr);
        advance(0.5f);
        // The value of the button enum doubles as the tag of the button's node.
        engine::Node* pressed = engine::NodeQuery::findByTag(question, static_cast<int>(button));
        ASSERT_NE(pressed, nullptr);
        EXPECT_TRUE(TouchInjector::tap(pressed));
        advance(0.5f);
    }
    // The tap sends the FREE_AVATAR request, but it is the answer that builds the dialog, so the
    // answer has to follow even when it lists nothing.
    void openFreeAvatars(int count) {
        EXPECT_TRUE(TouchInjector::tap(screen->getEditButton()));
        step();
        sendFreeAvatars(links(count));
        advance(0.4f);
        ASSERT_NE(freeAvatarDialog(), nullptr);
    }

    // Not owned: the node belongs to its scene, so the pointer is good only while that scene
    // lives.
    NewInfoScene* screen = nullptr;
};

}  // namespace

TEST_F(ProfileScreenTest, EntryAsksForTheStatisticsAndTheAnswerFillsTheTable) {
    openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getSceneType(), SceneBase::kSceneInfo);
    const std::vector<PlayerMessage> asked = sentPlayerRequests(GET_PLAYER_ACHIVEMENT);
    // The log-in cleared the records, so this one request comes from opening the screen.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].playerachivement().userid(), kMyUserId);
    // No table exists until the answer arrives.
    EXPECT_EQ(screen->getStatisticsList(), nullptr);

    sendStatistics({{10, 5, 4, 3, 2, 9}, {12, 0, 0, 0, 0, 1}, {15, 1, 1, 1, 1, 1}});
    NewListViewGameInfo* list = screen->getStatisticsList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTableView()->getNumberOfCells(), 3);
    auto* first = dynamic_cast<NewGameInfoCell*>(list->getTableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    auto* icon = dynamic_cast<engine::Sprite*>(first->getContent()->getChildByTag(NewGameInfoCell::kTagIcon));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getSpriteFrameName(), "ic_game_maubinh.png");
    EXPECT_EQ(first->getLevelLabel()->getString(), "9");
    EXPECT_EQ(first->getWinLabel()->getString(), "5");
    EXPECT_EQ(first->getDrawLabel()->getString(), "3");
    EXPECT_EQ(first->getLoseLabel()->getString(), "4");
    EXPECT_EQ(first->getQuitLabel()->getString(), "2");
    // Games 12 and 15 have different ids but are expected to show the same icon frame.
    for (int row : {1, 2}) {
        auto* other = dynamic_cast<NewGameInfoCell*>(list->getTableView()->cellAtIndex(row));
        ASSERT_NE(other, nullptr);
        auto* otherIcon = dynamic_cast<engine::Sprite*>(other->getContent()->getChildByTag(NewGameInfoCell::kTagIcon));
        EXPECT_EQ(otherIcon->getSpriteFrameName(), "ic_game_catte.png") << "row " << row;
    }
}

TEST_F(ProfileScreenTest, ANewStatisticsAnswerReplacesTheTableInsteadOfStackingASecondOne) {
    openScreen();
    sendStatistics({{7, 1, 1, 1, 1, 1}});
    // An empty answer must still count as a new one: the row of game 7 goes, and the table stays
    // with no rows.
    sendStatistics({});
    EXPECT_EQ(engine::NodeQuery::findAllByType<NewListViewGameInfo>(screen).size(), 1u);
    EXPECT_EQ(screen->getStatisticsList()->getTableView()->getNumberOfCells(), 0) << "headers only";
    size_t boards = 0;
    // The board behind the table is looked for among the screen's own children, so it is counted
    // apart from the list; a stacked second table could leave two.
    for (engine::Node* child : screen->getChildren()) {
        auto* board = dynamic_cast<engine::Scale9Sprite*>(child);
        boards += board != nullptr && board->getSpriteFrameName() == "profile_boardlist.png" ? 1 : 0;
    }
    EXPECT_EQ(boards, 1u);
}

TEST_F(ProfileScreenTest, OnlyThePlayersOwnResultsBuildTheTable) {
    openScreen();
    sendStatistics({{10, 1, 1, 1, 1, 1}, {7, 1, 1, 1, 1, 1}}, 5151);  // a friend's, late from the friend screen
    EXPECT_EQ(screen->getStatisticsList(), nullptr);

    sendStatistics({{10, 5, 4, 3, 2, 9}});
    NewListViewGameInfo* own = screen->getStatisticsList();
    ASSERT_NE(own, nullptr);
    sendStatistics({{12, 8, 8, 8, 8, 8}, {7, 8, 8, 8, 8, 8}}, 5151);
    // The same pointer means that the other player's answer did not rebuild the table.
    ASSERT_EQ(screen->getStatisticsList(), own);
    ASSERT_EQ(own->getTableView()->getNumberOfCells(), 1);
    // Reloading makes the rows read their data again. Had the results of 5151 overwritten the
    // stored ones, the win label would now show 8 instead of 5.
    own->getTableView()->reloadData();
    auto* row = dynamic_cast<NewGameInfoCell*>(own->getTableView()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getWinLabel()->getString(), "5") << "the rows keep reading the own results";

    // Two rows instead of one prove that this answer replaced the table.
    sendStatistics({{12, 6, 6, 6, 6, 6}, {7, 6, 6, 6, 6, 6}}, std::nullopt);
    ASSERT_NE(screen->getStatisticsList(), nullptr);
    EXPECT_EQ(screen->getStatisticsList()->getTableView()->getNumberOfCells(), 2) << "unnamed: taken as the own";
}

TEST_F(ProfileScreenTest, TheOwnResultsStillBuildTheTableAfterTheLogInRecordIsReplaced) {
    for (LoginCommand repeated : {LOGIN_RESPONSE, RECONNECT_GAME}) {
        SCOPED_TRACE(repeated);
        openScreen();
        // The line is lost and comes back: the reconnect's log-in is answered.
        client.host().deliverDisconnected();
        step();
        client.connect();
        serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).command(repeated).message());
        // The new log-in record must neither let a stranger's results in nor, as the next answer
        // checks, keep the player's own out.
        sendStatistics({{10, 1, 1, 1, 1, 1}}, 5151);
        EXPECT_EQ(screen->getStatisticsList(), nullptr);
        sendStatistics({{10, 5, 4, 3, 2, 9}, {7, 1, 1, 1, 1, 1}});
        ASSERT_NE(screen->getStatisticsList(), nullptr);
        EXPECT_EQ(screen->getStatisticsList()->getTableView()->getNumberOfCells(), 2);
    }
}

TEST_F(ProfileScreenTest, TheActivationButtonShowsOnlyForAnInactivePlayerWhileTheSettingAllowsIt) {
    const struct {
        bool active;
        bool enabled;
        bool shown;
    } cases[] = {{false, true, true}, {false, false, false}, {true, true, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "active " << expected.active << " enabled " << expected.enabled);
        // Both the player's flag and the setting are in place before the screen opens. The button
        // node exists in every case, and only its visibility changes.
        NewLoginController::getInstance()->getMyPlayerInfoObj()->setIsActive(expected.active);
        sendActivationSetting(expected.enabled);
        openScreen();
        EXPECT_EQ(screen->getActivationButton()->isVisible(), expected.shown);
    }
}

TEST_F(ProfileScreenTest, APickWaitsForYesAndOnlyTheConfirmedLinkIsSent) {
    openScreen();
    clearRecords();
    openFreeAvatars(6);
    EXPECT_EQ(sentPlayerRequests(FREE_AVATAR).size(), 1u);

    std::vector<NewUIGirdViewCell*> cells = avatarCells();
    ASSERT_EQ(cells.size(), 6u);
    // Cells 0 to 4 share the first row and cell 5 starts the second. Positions grow upwards, so a
    // lower row has a smaller y.
    EXPECT_FLOAT_EQ(cells[4]->getPositionY(), cells[0]->getPositionY()) << "five to a row";
    EXPECT_LT(cells[5]->getPositionY(), cells[0]->getPositionY()) << "the sixth below, from the top";

    pickAvatar(5);
    EXPECT_EQ(waitingLink(), "free/avatar5.png");
    EXPECT_NE(freeAvatarDialog(), nullptr) << "a pick leaves the dialog open";
    answerQuestion(kTagNewDialog_Button::No);
    // The No must drop avatar5 for good: after the second pick is confirmed, the list of sent
    // links holds avatar2 alone.
    EXPECT_TRUE(avatarsSent().empty());

    pickAvatar(2);
    answerQuestion(kTagNewDialog_Button::Yes);
    EXPECT_EQ(avatarsSent(), std::vector<std::string>{"free/avatar2.png"});
    EXPECT_EQ(waitingLink(), "");
}

TEST_F(ProfileScreenTest, APickInADialogBuiltFromAnOlderListSendsThePictureTapped) {
    openScreen();
    openFreeAvatars(6);
    NewDialogListAvatar* older = freeAvatarDialog();
    // An answer nobody asked for opens a second dialog over the first, and the two now show
    // different lists.
    sendFreeAvatars({"newer/a.png", "newer/b.png", "newer/c.png"});
    advance(0.4f);
    std::vector<NewDialogListAvatar*> dialogs = engine::NodeQuery::findAllByType<NewDialogListAvatar>(screen);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_TRUE(TouchInjector::tap(engine::Vec2(5, 5)));  // outside: the newer dialog closes
    advance(0.4f);
    ASSERT_EQ(engine::NodeQuery::findAllByType<NewDialogListAvatar>(screen), std::vector<NewDialogListAvatar*>{older});

    // Index 2 tells the lists apart: "free/avatar2.png" is the picture in the older dialog,
    // "newer/c.png" the one in the latest answer.
    pickAvatar(2);
    answerQuestion(kTagNewDialog_Button::Yes);
    EXPECT_EQ(avatarsSent(), std::vector<std::string>{"free/avatar2.png"});
}

TEST_F(ProfileScreenTest, TheServersConfirmationSwapsTheAvatarKeepingItsScale) {
    openScreen();
    UIAvatar* before = screen->getAvatar();
    ASSERT_NE(before, nullptr);
    // Scale and position are copied now, because the old avatar node may be gone after the swap.
    const float scaleX = before->getScaleX();
    const float scaleY = before->getScaleY();
    const engine::Vec2 place = before->getPosition();

    sendAvatarSet("free/avatar3.png");
    step();
    UIAvatar* after = screen->getAvatar();
    ASSERT_NE(after, nullptr);
    // One node with the tag under the frame shows that the new avatar replaced the old one instead
    // of joining it.
    EXPECT_EQ(engine::NodeQuery::findAllByTag(screen->getAvatarFrame(), NewInfoScene::kTagAvatar).size(), 1u);
    EXPECT_FLOAT_EQ(after->getScaleX(), scaleX);
    EXPECT_FLOAT_EQ(after->getScaleY(), scaleY);
    EXPECT_EQ(after->getPosition(), place);
    EXPECT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj()->getAvatar(), "free/avatar3.png");
}

TEST_F(ProfileScreenTest, TheFreeAvatarDialogTakesEveryTouchAndClosesOnATapOutside) {
    openScreen();
    openFreeAvatars(2);
    clearRecords();
    const size_t changes = sceneChanges().size();
    // The tap aims at the back button, which the dialog covers. It must close the dialog only, so
    // the count of scene changes taken above stays the same and nothing is sent.
    EXPECT_TRUE(TouchInjector::tap(screen->getChildByTag(NewInfoScene::kTagBack))) << "outside the dialog's frame";
    advance(0.4f);
    EXPECT_EQ(freeAvatarDialog(), nullptr);
    EXPECT_EQ(sceneChanges().size(), changes) << "the back button beneath heard nothing";
    EXPECT_EQ(sentCount(), 0u);
}

TEST_F(ProfileScreenTest, AnEmptyFreeAvatarListShowsOnlyTheFrame) {
    openScreen();
    openFreeAvatars(0);
    EXPECT_TRUE(avatarCells().empty());
    EXPECT_EQ(freeAvatarDialog()->getGrid()->getTableView()->getNumberOfCells(), 0);
}

TEST_F(ProfileScreenTest, TheChoosersFreeAvatarButtonAsksForTheFreeAvatarsOnce) {
    openScreen();
    // The chooser is opened by a direct call, since a tap on the edit button asks for the free
    // avatars straight away.
    screen->eventEditAvatar();
    auto* chooser = dynamic_cast<NewDialogEditAvatar*>(screen->getChildByTag(NewInfoScene::kTagEditAvatarDialog));
    ASSERT_NE(chooser, nullptr);
    advance(0.4f);
    auto* facebook =
        dynamic_cast<engine::ui::Button*>(engine::NodeQuery::findByTag(chooser, NewDialogEditAvatar::kTagFacebook));
    ASSERT_NE(facebook, nullptr);
    EXPECT_FALSE(facebook->isEnabled());
    // Cleared after the chooser is open, so the request, event and sound counted below come from
    // the two taps alone.
    clearRecords();

    engine::Node* free = engine::NodeQuery::findByTag(chooser, NewDialogEditAvatar::kTagFreeAvatar);
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(TouchInjector::tap(free));
    // Whether this tap lands is left unchecked; the counts of one below show that it has no
    // effect.
    TouchInjector::tap(free);  // while the chooser fades
    step();
    EXPECT_EQ(sentPlayerRequests(FREE_AVATAR).size(), 1u);
    EXPECT_EQ(analyticsEvents(), std::vector<std::string>{"Free Avatar"});
    EXPECT_EQ(taps(), 1u);
    advance(0.4f);
    EXPECT_EQ(screen->getChildByTag(NewInfoScene::kTagEditAvatarDialog), nullptr);
}

TEST_F(ProfileScreenTest, TheBackKeyAndTheBackButtonSlideToTheLobbyFromTheLeft) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "key" : "button");
        openScreen();
        if (key) {
            TouchInjector::backKey();
        } else {
            EXPECT_TRUE(TouchInjector::tap(screen->getChildByTag(NewInfoScene::kTagBack)));
        }
        step();
        // The last change is the one just caused, as opening the screen recorded changes of its
        // own.
        EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::SlideInFromLeft);
        advance(0.4f);
        // The lobby is looked up only after the slide has had time to finish.
        EXPECT_NE(runningScreen<NewMainScene>(), nullptr);
    }
}
