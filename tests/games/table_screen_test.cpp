/*
 * Checks how the table screen is built for a room, how it answers buttons, seat taps and the back
 * key, and what its destruction gives back. Most tests open a room, join it and then drive the
 * table through press(), touchUpPanel() or injected touches. Results are read from the table's
 * children by tag and from the commands the client sent. Leaving needs the server's answer, so
 * those tests script the answer or a refusal and move the clock with advance().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Controller/NewGameController/NewGameController.h"
#include "Utils/Utility.h"
#include "engine/ActionManager.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Scale9Sprite.h"
#include "engine/Settings.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "games/DisplayUserInfoDialog.h"
#include "games/MyChatRemakeLayer.h"
#include "games/NewBoardListScene.h"
#include "games/TableTestBed.h"
#include "games/UIPanelUser.h"
#include "player.pb.h"
#include "shop/ShopScene.h"
#include "support/LogCapture.h"
#include "support/SpriteSheetFile.h"
#include "system.pb.h"
#include "ui/UIEffectGold.h"
#include "ui/kTagNewDialog_Button.h"

namespace {

using ControlEvent = engine::ui::Control::EventType;

// Unlike a fixture that seats players up front, this one leaves the room to each test, because
// seat count and money type vary. child() and press() need the table that join() provides, so they
// come after it.
class TableScreenTest : public TableTestBed {
protected:
    engine::Node* child(int tag) const { return table->getChildByTag(tag); }
    // Calls the table's handler directly, so a button's visibility and position play no part. The
    // child is passed on unchecked; a test that is unsure of the tag asserts it first.
    void press(int tag) { table->touchUpButton(child(tag), ControlEvent::TouchUpInside); }
    // This is a running total, so tests compare it with a value taken earlier instead of expecting
    // a fixed number.
    static size_t taps() { return engine::AudioEngine::getInstance()->countPlays("Sound/general/button_tap.mp3"); }
};

TEST_F(TableScreenTest, TheTitleFollowsTheGameIdAndMauBinhIsTheDefault) {
    struct Case {
        int gameId;
        const char* key;
    };
    // No one joins here: the title depends on the room's game type alone, and a scene is created
    // afresh after each change of it.
    openRoom();
    // Id 42 is in none of the other cases and must give the same title as id 10, the default.
    for (const Case& c :
         {Case{6, "Tiến Lên Đếm Lá"}, Case{7, "Tiến Lên Miền Nam"}, Case{8, "Tiến Lên Nhất Ăn Tất"},
          Case{9, "Tiến Lên Đếm Lá (NAT)"}, Case{10, "Mậu Binh"}, Case{11, "Catte"}, Case{12, "Cào Rùa"},
          Case{13, "Cào Cái"}, Case{17, "Ba Đôi"}, Case{101, "Phỏm"}, Case{42, "Mậu Binh"}}) {
        SCOPED_TRACE(c.gameId);
        room->setGameType(c.gameId);
        EXPECT_EQ(TestGameBoardScene::create()->getGameTitle(), text(c.key));
    }
}

TEST_F(TableScreenTest, TheRoomsMoneyTypePicksTheTableAndTheIconAndTheShopButtonShowsTheBalance) {
    struct Case {
        MoneyType type;
        const char* table;
        const char* icon;
        long long balance;
    };
    // The same player holds both balances, 104242 free and 204242 paid, so the total on the shop
    // button shows which of the two the table picked.
    for (const Case& c : {Case{FREE_MONEY, "Global/game_table_red.png", "icon_gold_new.png", 104242},
                          Case{PAID_MONEY, "Global/game_table_green.png", "icon_chip_new.png", 204242}}) {
        SCOPED_TRACE(c.table);
        openRoom();
        join({me()}, c.type, 2000);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getTableSprite()->getFileName(), c.table);
        EXPECT_EQ(table->getMoneyIcon()->getSpriteFrameName(), c.icon);
        EXPECT_EQ(table->getGoldEffect()->getTotal(), c.balance);
        EXPECT_EQ(table->getGoldEffect()->getParent(), child(NewGameBoardScene::kTagShopButton));
    }
}

// No game plays at five seats; a table built with five still builds every panel whole.
TEST_F(TableScreenTest, SeatsAreLaidOutForEveryCountFromTwoToSix) {
    struct Case {
        int seats;
        // Places start at seat 1, so index 0 is the seat across from the player. On four seats
        // that is the top centre at x 480, then the right side at 890 and the left at 70. The
        // player's own seat is not listed.
        std::vector<engine::Vec2> places;
    };
    // Panels are 100 x 100 on a 960 x 640 screen (height ratio 1); e is the panel's extra height.
    for (const Case& c :
         {Case{2, {{480, 565}}}, Case{3, {{480, 565}, {890, 370}}}, Case{4, {{480, 565}, {890, 370}, {70, 370}}},
          Case{5, {{480, 580}, {890, 270}, {70, 270}, {890, 370}}},
          Case{6, {{480, 580}, {890, 270}, {70, 270}, {890, 370}, {70, 370}}}}) {
        SCOPED_TRACE(c.seats);
        openRoom(c.seats);
        std::vector<Seat> everyone = {me()};
        // Every seat is filled, with ids from 101 up, so each panel is laid out with a player in
        // it.
        for (int seat = 1; seat < c.seats; ++seat) everyone.push_back({100 + seat, "P" + std::to_string(seat), seat});
        join(everyone);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getMaxPlayers(), c.seats);
        for (size_t i = 0; i < c.places.size(); ++i) {
            const int seat = static_cast<int>(i) + 1;
            UIPanelUser* panel = table->getPanelAtSeat(seat);
            ASSERT_NE(panel, nullptr) << seat;
            EXPECT_EQ(panel->getTag(), seat * 1000);
            EXPECT_EQ(panel->getLocalZOrder(), 101);
            // Only tables of five or six lift their seats from 4 on. With six seats, seat 4 stands
            // at 370 plus the panel's extra height, above seat 2 at 270 on the same side; on a
            // four-seat table nothing is added.
            const float extra = c.seats >= 5 && seat >= 4 ? panel->getExtraBotSize() : 0.0f;
            EXPECT_FLOAT_EQ(panel->getPositionX(), c.places[i].x) << seat;
            EXPECT_FLOAT_EQ(panel->getPositionY(), c.places[i].y + extra) << seat;
        }
        // Panel tags are seat * 1000 and the highest seat is one less than the count, so a
        // four-seat table must have no child tagged 4000.
        EXPECT_EQ(child(c.seats * 1000), nullptr);
        // The bet box faces the table: seat 1 below, even seats left, odd seats from 3 right.
        for (int seat = 1; seat < c.seats; ++seat) {
            // Seat 2 stands at x 890, so a box on its left points inward, and seat 3 at x 70 needs
            // it on the right. On six seats, 2 and 4 go left, 3 and 5 go right.
            const UIPanelUser::TypePos side = seat == 1       ? UIPanelUser::kPosBelow
                                              : seat % 2 == 0 ? UIPanelUser::kPosLeft
                                                              : UIPanelUser::kPosRight;
            EXPECT_EQ(table->getPanelAtSeat(seat)->getTypePos(), side) << seat;
        }
        // The own panel stays out of the seat * 1000 numbering and cannot be found by such a tag.
        // Its z order of 1001 puts it above the other panels at 101.
        EXPECT_EQ(table->getMyPanel()->getTag(), -1);
        EXPECT_EQ(table->getMyPanel()->getLocalZOrder(), 1001);
    }
}

TEST_F(TableScreenTest, ButtonsCarryTheirTagsAndEveryButTheBuzzPlaysTheTapSound) {
    struct Case {
        int tag;
        int zOrder;
        bool visible;
    };
    openRoom();
    join({me()});
    // Tags and z orders are written out as numbers, so renumbering a constant in the scene fails
    // here even if the scene still agrees with itself.
    for (const Case& c : {Case{105, 100, false}, Case{108, 102, true}, Case{110, 101, false}, Case{112, 100, true},
                          Case{126, 101, false}, Case{127, 102, true}, Case{131, 102, true}}) {
        SCOPED_TRACE(c.tag);
        ASSERT_NE(child(c.tag), nullptr);
        EXPECT_EQ(child(c.tag)->getLocalZOrder(), c.zOrder);
        EXPECT_EQ(child(c.tag)->isVisible(), c.visible);
    }
    client.host().clear();
    // Taken before the presses: asking to leave may send a command, but must not change the scene
    // until the server replies.
    const size_t changes = sceneChanges().size();
    const size_t before = taps();
    // The buzz makes no tap sound yet still sends its command, which is why two commands are
    // expected below for one more tap.
    press(NewGameBoardScene::kTagBuzzButton);
    EXPECT_EQ(taps(), before);
    press(NewGameBoardScene::kTagLeaveButton);
    EXPECT_EQ(taps(), before + 1);
    const std::vector<CommonMessage> sent = sentRoomCommands();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command(), BUZZ);
    EXPECT_EQ(sent[1].command(), LEAVE_ROOM);
    step();
    EXPECT_EQ(sceneChanges().size(), changes) << "leaving waits for the server";

    press(NewGameBoardScene::kTagChatButton);
    auto* chat = dynamic_cast<MyChatRemakeLayer*>(child(NewGameBoardScene::kTagChatPanel));
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(chat->getLocalZOrder(), 1003);
}

TEST_F(TableScreenTest, TheBackKeyClosesTheTopmostThingAndOtherwiseAsksToLeave) {
    openRoom();
    join({me(), {77, "Minh", 1}});
    auto* chat = static_cast<MyChatRemakeLayer*>(child(NewGameBoardScene::kTagChatPanel));
    client.host().clear();

    // Each overlay is opened alone first, and the back key must close it without sending a leave.
    // An empty command list after each step is what separates closing from leaving.
    chat->displayAction();
    engine::TouchInjector::backKey();
    EXPECT_FALSE(chat->isVisible());
    EXPECT_TRUE(sentRoomCommands().empty());

    table->showUserInfo(1);
    ASSERT_NE(child(NewGameBoardScene::kTagUserInfo), nullptr);
    engine::TouchInjector::backKey();
    EXPECT_EQ(child(NewGameBoardScene::kTagUserInfo), nullptr);
    EXPECT_TRUE(sentRoomCommands().empty());

    press(NewGameBoardScene::kTagShopButton);
    engine::Node* shop = child(NewGameBoardScene::kTagShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getLocalZOrder(), 1004);
    // The shop starts one screen width to the right and slides in; after 0.35 s it must stand at
    // 0.
    EXPECT_FLOAT_EQ(shop->getPositionX(), kWidth);
    advance(0.35f);
    EXPECT_FLOAT_EQ(shop->getPositionX(), 0.0f);
    // The chat is opened while the shop is up to show that the shop blocks the back key
    // altogether, and does not pass it to what lies beneath.
    chat->displayAction();
    engine::TouchInjector::backKey();
    EXPECT_TRUE(chat->isVisible()) << "with the shop open the back key does nothing";
    EXPECT_TRUE(sentRoomCommands().empty());

    // Both overlays have to go before the last key press, otherwise it would be spent on one of
    // them and no leave would be sent.
    shop->removeFromParent();
    chat->disAppearAction();
    engine::TouchInjector::backKey();
    ASSERT_EQ(sentRoomCommands().size(), 1u);
    EXPECT_EQ(sentRoomCommands()[0].command(), LEAVE_ROOM);
}

// The server's top-up offer opens the screen base's shop over the table: one back key closes it and
// the player stays seated.
TEST_F(TableScreenTest, TheBackKeyClosesAShopTheServerOfferedAndTheTableStays) {
    openRoom();
    join({me(), {77, "Minh", 1}});
    serverSends(SYSTEM_CMD, serverNotice(3, "Top up?"));
    engine::Node* question = child(SceneBase::kTagServerQuestion);
    ASSERT_NE(question, nullptr);
    // The answer is given by an injected touch, not through press(), so the question gets half a
    // second to settle first. The assertion stops the test if the tap does not land.
    advance(0.5f);
    ASSERT_TRUE(engine::TouchInjector::tap(
        engine::NodeQuery::findByTag(question, static_cast<int>(kTagNewDialog_Button::Yes))));
    advance(0.5f);
    ASSERT_NE(child(SceneBase::kTagShop), nullptr);
    // Accepting the offer may have sent something, so the record is cleared here and the check
    // below speaks for the back key alone.
    client.host().clear();

    // This shop carries the screen base's tag and closes on the back key, while the shop opened by
    // the table's own button ignores it. A change to one path must keep the other's rule.
    engine::TouchInjector::backKey();
    advance(1.0f);
    EXPECT_EQ(child(SceneBase::kTagShop), nullptr) << "the shop closed";
    EXPECT_TRUE(sentRoomCommands().empty()) << "no leave";
    EXPECT_EQ(engine::NodeQuery::findByType<TestGameBoardScene>(director()->getRunningScene()), table);
}

TEST_F(TableScreenTest, ASeatTapInvitesToAnEmptyUnlockedSeatAndAsksAboutASeatedPlayer) {
    openRoom();
    join({me(), {77, "Minh", 1}});
    client.host().clear();
    const auto tapSeat = [this](int seat) {
        table->touchUpPanel(table->getPanelAtSeat(seat), ControlEvent::TouchUpInside);
    };

    // Seat 2 is empty and gives the invitation; seat 1 holds Minh and gives the friend question
    // with id 77. The locked seat 3 and the player's own seat 0 send nothing, so exactly two
    // commands are left, in tap order.
    tapSeat(2);
    tapSeat(1);
    table->getPanelAtSeat(3)->Lock();
    const size_t before = taps();
    tapSeat(3);
    EXPECT_EQ(taps(), before + 1) << "a locked seat plays the tap sound only";
    tapSeat(0);
    const std::vector<PlayerMessage> sent = sentPlayerCommands();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command(), INVITE_PLAY_GAME);
    EXPECT_EQ(sent[1].command(), CHECK_FRIEND);
    EXPECT_EQ(sent[1].checkfriendmsg().friendid(), 77);
}

TEST_F(TableScreenTest, TheTableSetsUpItsSheetsMusicAndFlagAndItsDestructionRestoresTheLobby) {
    engine::Settings::getInstance()->setString(NewGameBoardScene::kPasswordKey, "secret");
    openRoom();
    join({me()});
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    EXPECT_EQ(audio->currentMusic(), NewGameBoardScene::kTableMusic);
    EXPECT_TRUE(audio->isMusicLooping());
    EXPECT_EQ(audio->countPlays("Sound/general/VaoPhong.mp3"), 1u);
    EXPECT_TRUE(NewGameController::getInstance()->getIsInGame());
    EXPECT_EQ(SceneBase::kSceneGameBoard, table->getSceneType());
    EXPECT_TRUE(Utility::sharedUtility()->getEffectUserWin());

    // The textures are put in the cache by hand once the table is up, so their presence after the
    // destruction tells which ones the table removes.
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const char* texture : {"Chat/Chat.png", "card/Cards.png", "Rank/NewRank.png"}) {
        textures->addTexture(texture, engine::Size(64, 64));
    }
    director()->replaceScene(engine::Scene::create());
    // The old scene is destroyed by the director as frames pass, not by the replacement call
    // itself, so the checks wait two steps.
    step(2);
    EXPECT_EQ(engine::Settings::getInstance()->getString(NewGameBoardScene::kPasswordKey, "x"), "");
    EXPECT_FALSE(NewGameController::getInstance()->getIsInGame());
    EXPECT_EQ(audio->currentMusic(), NewGameBoardScene::kLobbyMusic);
    EXPECT_FALSE(audio->isMusicLooping());
    const std::vector<std::string>& unloads = audio->unloads();
    // Searched for instead of comparing the whole list, so other unloaded sounds do not matter.
    EXPECT_NE(std::find(unloads.begin(), unloads.end(), "Sound/general/chat_bubble.mp3"), unloads.end());
    EXPECT_EQ(textures->getTextureForKey("Chat/Chat.png"), nullptr);
    EXPECT_EQ(textures->getTextureForKey("card/Cards.png"), nullptr);
    EXPECT_NE(textures->getTextureForKey("Rank/NewRank.png"), nullptr) << "the rank sheet stays loaded";
}

TEST_F(TableScreenTest, ATableThatReplacesAnotherKeepsWhatBothLoaded) {
    // Gives the sheet loader a real file to read. The folder is declared first so that it outlives
    // the loading, and the resource root is set before the room opens because the table loads the
    // sheet on its way in.
    TempFolder assets;
    assets.write("Global/en/text_en.plist", spriteSheetPlist({{"text_thang.png", {140, 50}}}));
    engine::FileUtils::getInstance()->setResourceRoot(assets.path());
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    openRoom();
    join({me()});
    textures->addTexture("Chat/Chat.png", engine::Size(64, 64));
    textures->addTexture("Chat/icon_muiten.png", engine::Size(24, 16));
    engine::AudioEngine::getInstance()->clearRecord();

    // The second join replaces the running table with a new one. If the first table's destruction
    // cleaned up regardless, it would take the sheets, the in-game flag and the music away from
    // the one now on screen.
    join({me()});
    step(2);
    ASSERT_EQ(engine::NodeQuery::findAllByType<TestGameBoardScene>(director()->getRunningScene()).size(), 1u);
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Global/en/text_en.plist"));
    EXPECT_TRUE(NewGameController::getInstance()->getIsInGame());
    EXPECT_EQ(engine::AudioEngine::getInstance()->currentMusic(), NewGameBoardScene::kTableMusic);
    EXPECT_NE(textures->getTextureForKey("Chat/Chat.png"), nullptr);
    EXPECT_NE(textures->getTextureForKey("Chat/icon_muiten.png"), nullptr);

    // With no table following, the last one must clean up after all. Without this half, a table
    // that never released anything would pass.
    director()->replaceScene(engine::Scene::create());
    step(2);
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Global/en/text_en.plist"));
    EXPECT_FALSE(NewGameController::getInstance()->getIsInGame());
    EXPECT_EQ(textures->getTextureForKey("Chat/Chat.png"), nullptr);
    EXPECT_EQ(textures->getTextureForKey("Chat/icon_muiten.png"), nullptr);
}

TEST_F(TableScreenTest, LeavingIsAskedOnceUntilARefusalOrTheTimeOutAndNeverAgainOnceAnswered) {
    openRoom();
    join({me(), {77, "Minh", 1}});
    client.host().clear();
    const auto leaves = [this] { return sentRoomCommands().size(); };

    // One request goes out. A second press 0.1 s later and the back key are both swallowed, since
    // button and key share the same lock.
    press(NewGameBoardScene::kTagLeaveButton);
    advance(0.1f);
    press(NewGameBoardScene::kTagLeaveButton);
    engine::TouchInjector::backKey();
    EXPECT_EQ(leaves(), 1u);

    serverRefuses();
    press(NewGameBoardScene::kTagLeaveButton);
    EXPECT_EQ(leaves(), 2u) << "a refusal frees it";
    advance(0.1f);
    press(NewGameBoardScene::kTagLeaveButton);
    EXPECT_EQ(leaves(), 2u);
    // The lock time is counted from the second request, and 0.1 s of it has already passed, so
    // this advance surely ends it and the next press gives the third request.
    advance(NewGameBoardScene::kActionLockSeconds);
    press(NewGameBoardScene::kTagLeaveButton);
    EXPECT_EQ(leaves(), 3u) << "so does the time-out";

    CommonMessage left;
    left.set_command(LEAVE_ROOM);
    left.mutable_playerleaveroomresponse()->set_userid(kMyUserId);
    left.mutable_playerleaveroomresponse()->set_newowner(77);
    // A wait of 10 is asked for so that the table is still there to be pressed after the lock time
    // has run out.
    left.mutable_playerleaveroomresponse()->set_time(10);
    roomSends(left);
    // Goes past the moment when an unanswered request would be freed. Neither that nor the refusal
    // that follows may open the way to another leave once the server has agreed.
    advance(NewGameBoardScene::kActionLockSeconds + 0.1f);
    serverRefuses();
    press(NewGameBoardScene::kTagLeaveButton);
    engine::TouchInjector::backKey();
    EXPECT_EQ(leaves(), 3u) << "the table is on its way out";
}

TEST_F(TableScreenTest, TheOwnLeavesWaitIsBoundedSoThePlayerIsNeverHeldAtTheTable) {
    struct Case {
        int askedSeconds;
        float waitedSeconds;
        bool logged;
    };
    // INT_MAX is cut down to kLongestLeaveWaitSeconds and logged. A negative wait counts as none
    // and is not logged, and 3 is short enough to be kept as it is.
    for (const Case& c : {Case{INT_MAX, NewGameBoardScene::kLongestLeaveWaitSeconds, true}, Case{-5, 0.0f, false},
                          Case{3, 3.0f, false}}) {
        SCOPED_TRACE(c.askedSeconds);
        openRoom();
        join({me(), {77, "Minh", 1}});
        press(NewGameBoardScene::kTagLeaveButton);
        // Made anew for each case and after the press, so a line logged in an earlier case cannot
        // count for this one.
        LogCapture log;
        CommonMessage left;
        left.set_command(LEAVE_ROOM);
        left.mutable_playerleaveroomresponse()->set_userid(kMyUserId);
        left.mutable_playerleaveroomresponse()->set_newowner(77);
        left.mutable_playerleaveroomresponse()->set_time(c.askedSeconds);
        roomSends(left);
        // For a wait of 3 the table must still be there at 2.9 s and the room list must show at
        // 3.1 s. With no wait the first check is skipped, as it would move the clock by -0.1 s.
        if (c.waitedSeconds > 0.0f) {
            advance(c.waitedSeconds - 0.1f);
            EXPECT_FALSE(runningSceneShows<NewBoardListScene>()) << "still waiting";
        }
        advance(0.2f);
        EXPECT_TRUE(runningSceneShows<NewBoardListScene>());
        EXPECT_EQ(log.anyContains("a leave wait of"), c.logged);
    }
}

}  // namespace
