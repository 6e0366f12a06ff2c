/*
 * Opens dialogs, message boxes and invitation banners on a test screen, taps their buttons through
 * simulated touches and checks where each one leads: to another scene, a request to the server, an
 * analytics event or a call to the host. A test usually opens a dialog by its factory, lets time
 * pass until it has slid in, taps a button found by tag and steps once, then reads the recorded
 * traffic and scene changes. These records grow through a whole test, so tests that press several
 * buttons compare against a count taken earlier or expect the running total. Server input comes in
 * through serverSends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"
#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Utils/GAMsg.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "host/HostLink.h"
#include "player.pb.h"
#include "scenes/SceneTestBed.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "scenes/rewards/NewDialogDailyReward.h"
#include "shop/DialogQrCode.h"
#include "shop/ShopScene.h"
#include "system.pb.h"
#include "threepair.pb.h"
#include "tl.pb.h"
#include "ui/DialogFeedBack.h"
#include "ui/DialogWaiting.h"
#include "ui/FeedBackModel.h"
#include "ui/NewDialogYesNo.h"
#include "ui/PanelInvite.h"
#include "ui/UIDialogCustom.h"
#include "ui/kTagNewDialog_Button.h"

namespace {

class DialogsRoutingTest : public SceneTestBed {
protected:
    DialogsRoutingTest() {
        // Connecting comes before the clear, so whatever the host records while the client
        // connects is not counted by the channel checks of a test.
        client.connect();
        client.host().clear();
    }

    // Taps a footer button of the layout dialog with that tag once it has slid in.
    void press(int dialogTag, kTagNewDialog_Button button) {
        // A failed ASSERT in this helper returns from the helper only. The calling test goes on
        // with the failure recorded, so later checks in it may fail as a consequence.
        engine::Node* dialog = screen->getChildByTag(dialogTag);
        ASSERT_NE(dialog, nullptr);
        advance(0.5f);
        engine::Node* footer = engine::NodeQuery::findByTag(dialog, static_cast<int>(button));
        ASSERT_NE(footer, nullptr);
        EXPECT_TRUE(engine::TouchInjector::tap(footer));
        // What a tap starts may take effect only in the next frame, so the step belongs to the
        // press and callers can check results at once.
        step();
    }
    // Taps button 1 (right) or 2 (left) of the newest message box.
    void pressBox(int button) {
        // The last box found counts as the newest. This matters when a test opens a second box:
        // one that is still closing must not be pressed in place of the one just opened.
        std::vector<UIDialogCustom*> boxes = engine::NodeQuery::findAllByType<UIDialogCustom>(screen);
        ASSERT_FALSE(boxes.empty());
        advance(0.7f);
        engine::Node* pressed = engine::NodeQuery::findByTag(boxes.back(), button);
        ASSERT_NE(pressed, nullptr);
        EXPECT_TRUE(engine::TouchInjector::tap(pressed));
        step();
    }

    // Counts from the clear in the constructor onwards, so the first message a test causes on a
    // channel gives 1.
    size_t channelMessages(const char* name) { return client.host().channelMessages(name).size(); }
    size_t sentPlayerCommands(int command) const {
        size_t count = 0;
        for (const DravoMessage& sent : client.sent().envelopes()) {
            // The has_playermsg() check has to come first. Protobuf returns a default instance for
            // a submessage that is not set, and its default command could equal the one being
            // counted.
            count += sent.has_playermsg() && sent.playermsg().command() == command ? 1 : 0;
        }
        return count;
    }
    static size_t eventsNamed(const std::string& name) {
        // The names are held in one local vector so that begin() and end() surely belong to the
        // same container, even if analyticsEvents() builds a new one on each call.
        const std::vector<std::string> names = analyticsEvents();
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }

    // The invitation travels as a player command, while the join it leads to goes out under the
    // message type of the invited game. Money type and bet come back in that join request.
    void serverInvites(int gameId, int roomId, MoneyType type, long long bet) {
        serverSends(PLAYER_CMD, ServerMessages::invitation(gameId, roomId, type, bet));
    }
};

// The same notice is opened under five tags and its OK pressed, so any difference in the outcome
// can come only from the tag.
TEST_F(DialogsRoutingTest, TheOkOfANoticeActsByItsTag) {
    struct Case {
        int tag;
        bool toLogin;
        const char* event;
        size_t dailyRewardRequests;
    };
    // The log-in case has to stay last. Its OK replaces the scene and the screen goes with it, so
    // a case after it would have no screen to open a notice on.
    const std::vector<Case> cases = {
        {SceneBase::kTagNotice, false, nullptr, 0},
        {SceneBase::kTagError, false, nullptr, 0},
        {SceneBase::kTagAutoPostFB, false, GAMsg::Category_AutoPostFB(), 0},
        {SceneBase::kTagDailyReward, false, nullptr, 1},
        {SceneBase::kTagNoticeToLogin, true, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Both counts are taken before the notice opens because the records carry over from case
        // to case. The checks below look at the growth caused by this one press.
        const size_t events = analyticsEvents().size();
        const size_t rewardRequests = sentPlayerCommands(GET_DAILY_REWARD);
        screen->createNoticeDialog("notice", c.tag);
        press(c.tag, kTagNewDialog_Button::Ok);
        // The first scene of the test already counts as one change, so 1 means that nothing moved
        // and 2 that the log-in scene came in.
        EXPECT_EQ(sceneChanges().size(), c.toLogin ? 2u : 1u);
        EXPECT_EQ(analyticsEvents().size(), events + (c.event != nullptr ? 1 : 0));
        if (c.event != nullptr) {
            EXPECT_EQ(eventsNamed(c.event), 1u);
        }
        EXPECT_EQ(sentPlayerCommands(GET_DAILY_REWARD) - rewardRequests, c.dailyRewardRequests);
    }
    EXPECT_TRUE(runningSceneShows<NewLoginScene>());
}

// Two questions open the shop by different roads. They differ in the tag the shop gets and in
// whether the shop event is logged.
TEST_F(DialogsRoutingTest, TheYesOfTheShopQuestionSlidesTheShopInFromTheRightWithItsEvent) {
    screen->createYesNoDialog("buy?", SceneBase::kTagServerQuestion);
    press(SceneBase::kTagServerQuestion, kTagNewDialog_Button::Yes);

    auto* shop = dynamic_cast<ShopScene*>(screen->getChildByTag(SceneBase::kTagShop));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getLocalZOrder(), SceneBase::kZOrderShop);
    EXPECT_EQ(eventsNamed(GAMsg::Category_ShopBtn()), 1u);
    // press() has stepped only once since the tap, so the shop is still to the right of its
    // resting place. After another 0.3 seconds it must stand exactly at the origin.
    EXPECT_GT(shop->getPositionX(), 0.0f) << "still sliding in";
    advance(0.3f);
    EXPECT_EQ(shop->getPosition(), engine::Vec2(0.0f, 0.0f));

    screen->createYesNoDialog("open the shop", SceneBase::kTagOpenShop);
    press(SceneBase::kTagOpenShop, kTagNewDialog_Button::Yes);
    EXPECT_NE(dynamic_cast<ShopScene*>(screen->getChildByTag(SceneBase::kTagShopFromQuestion)), nullptr);
    // The total is still 1 from the first road, which shows that the second one added nothing.
    EXPECT_EQ(eventsNamed(GAMsg::Category_ShopBtn()), 1u) << "no event for this road";
}

TEST_F(DialogsRoutingTest, TheYesOfTheReloadNoticeStopsEveryControllerAndLeadsToTheLogIn) {
    screen->createYesNoDialog("reload", SceneBase::kTagReloadLogin);
    press(SceneBase::kTagReloadLogin, kTagNewDialog_Button::Yes);
    // Both checks hold at the same moment: the message handler has no listeners left, and the
    // log-in scene that took over has not added one by then.
    EXPECT_TRUE(GlobalMessageHanlder::shareInstance()->getListeners().empty());
    EXPECT_TRUE(runningSceneShows<NewLoginScene>());
}

TEST_F(DialogsRoutingTest, TheYesOfTheAddressNoticeRestartsAtTheSplashAndTheOthersChangeNothing) {
    for (int tag : {SceneBase::kTagChangeMxu, SceneBase::kTagConfirmSendMoney, SceneBase::kTagAutoPostFB}) {
        screen->createYesNoDialog("question", tag);
        press(tag, kTagNewDialog_Button::Yes);
    }
    // One check after the loop covers all three tags. Scene changes add up, so a single Yes that
    // changed the scene would have raised the count above 1.
    EXPECT_EQ(sceneChanges().size(), 1u);

    screen->createYesNoDialog("lookup failed", SceneBase::kTagRestartSplash);
    press(SceneBase::kTagRestartSplash, kTagNewDialog_Button::Yes);
    EXPECT_TRUE(runningSceneShows<NewSplashScene>());
}

TEST_F(DialogsRoutingTest, TheSupportBoxOpensTheSocialPageOrTheMailComposer) {
    // The page address comes from the settings, not from the code of the box. It is stored before
    // the box opens, so the result does not depend on whether it is read on opening or on the
    // press.
    engine::Settings::getInstance()->setString(SceneBase::kSocialPageKey, "https://example.com/fanpage");
    screen->showDialogSupport();
    pressBox(1);
    const std::vector<host::ChannelMessage> browser = client.host().channelMessages("openBrowser");
    ASSERT_EQ(browser.size(), 1u);
    EXPECT_EQ(browser[0].params().text("url"), "https://example.com/fanpage");
    // Only the mail road logs the support event. The count stays 0 after the browser opens and
    // becomes 1 after the second box.
    EXPECT_EQ(eventsNamed(GAMsg::Category_SupportBtn()), 0u);

    screen->showDialogSupport();
    pressBox(2);
    EXPECT_EQ(channelMessages("MailHelper"), 1u);
    EXPECT_EQ(eventsNamed(GAMsg::Category_SupportBtn()), 1u);
}

// The buttons work the other way round from the support box: there button 2 opens the mail
// composer, here button 1 does and button 2 sends nothing. The left button is tried on a box from
// createDialogError, the right one on a box from createDialogRetry.
TEST_F(DialogsRoutingTest, AnErrorBoxMailsSupportOnItsRightButtonAndOnlyClosesOnTheLeftOne) {
    screen->createDialogError("failed", 4);
    pressBox(2);
    EXPECT_EQ(channelMessages("MailHelper"), 0u);

    screen->createDialogRetry("failed again", 5);
    pressBox(1);
    EXPECT_EQ(channelMessages("MailHelper"), 1u);
    EXPECT_EQ(eventsNamed(GAMsg::Category_SupportBtn()), 1u);
}

TEST_F(DialogsRoutingTest, AcceptingAnInvitationJoinsTheRoomAndItsAnswerMakesTheGamesRoomController) {
    logIn();  // an answer seats only the logged-in player
    // A controller of another game is made first, so the test can tell when it is replaced:
    // accepting must leave it in place, and only the server's answer may bring in the new one.
    NewGameCoreController* before = NewTienLenController::create();
    before->setGameType(TL_CMD);
    serverInvites(THREE_PAIR_CMD, 31, PAID_MONEY, 5000);
    auto* banner = dynamic_cast<PanelInvite*>(screen->getChildByTag(SceneBase::kTagInvite));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getLocalZOrder(), SceneBase::kZOrderToast);
    advance(0.5f);
    // The tap goes to the button of the banner itself after half a second of sliding in. Other
    // tests here call the accept handler directly and need no such wait.
    EXPECT_TRUE(engine::TouchInjector::tap(banner->getButtonYes()));

    EXPECT_TRUE(screen->getWaitingDialog()->isVisible());
    EXPECT_EQ(NewGameCoreController::getInstance(), before) << "until the join is answered";
    EXPECT_EQ(before->getGameID(), TL_CMD);

    // The message is copied, so the checks keep looking at the join request even if more is sent
    // later.
    const DravoMessage join = client.sent().last();
    EXPECT_EQ(join.msgtype(), THREE_PAIR_CMD);
    ASSERT_TRUE(join.has_threepairmsg());
    EXPECT_EQ(join.threepairmsg().command(), TP_COMMON);
    EXPECT_EQ(join.threepairmsg().roomid(), 31);
    EXPECT_EQ(join.threepairmsg().commonmsg().command(), JOIN_ROOM);
    EXPECT_EQ(join.threepairmsg().commonmsg().joinroommsg().type(), PAID_MONEY);
    EXPECT_EQ(join.threepairmsg().commonmsg().joinroommsg().betvalue(), 5000);

    // The answer mirrors the request: same command, same room number, and a player list in which
    // the logged-in user's own id appears. That id is what ties the answer to this player.
    ThreePairMessage joined;
    joined.set_command(TP_COMMON);
    joined.set_roomid(31);
    joined.mutable_commonmsg()->set_command(JOIN_ROOM);
    PlayerInfo* me = joined.mutable_commonmsg()->mutable_joinroommsg()->add_listplayer();
    me->set_userid(kMyUserId);
    me->set_username("Lan");
    me->set_position(0);
    serverSends(THREE_PAIR_CMD, joined);
    // The instance is fetched again because the answer has put another controller in its place.
    // The old pointer is not used from here on.
    NewGameCoreController* room = NewGameCoreController::getInstance();
    EXPECT_NE(dynamic_cast<NewThreePairController*>(room), nullptr);
    EXPECT_EQ(room->getGameID(), THREE_PAIR_CMD);
    EXPECT_EQ(room->getRoomID(), 31);
}

TEST_F(DialogsRoutingTest, AnAcceptedInvitationsSpinnerEndsWithAJoinThatIsRefusedOrNeverAnswered) {
    // Each way of ending the wait is a function that captures the fixture. It runs only after the
    // spinner has been seen, so a spinner that never appeared cannot pass as one that ended.
    const struct {
        const char* way;
        std::function<void()> end;
    } ways[] = {
        {"no answer", [this] { advance(static_cast<float>(DialogWaiting::kDefaultSeconds)); }},
        {"a server notice", [this] { serverSends(SYSTEM_CMD, serverNotice(0, "Full")); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        serverInvites(THREE_PAIR_CMD, 31, PAID_MONEY, 5000);
        auto* banner = dynamic_cast<PanelInvite*>(screen->getChildByTag(SceneBase::kTagInvite));
        ASSERT_NE(banner, nullptr);
        advance(0.5f);
        EXPECT_TRUE(engine::TouchInjector::tap(banner->getButtonYes()));
        ASSERT_TRUE(screen->getWaitingDialog()->isVisible());

        way.end();

        EXPECT_FALSE(screen->getWaitingDialog()->isVisible());
        // The next round looks for the same tags on the same screen, so an error dialog of this
        // round is removed and a second passes before another invitation comes.
        screen->removeChildByTag(SceneBase::kTagError);
        advance(1.0f);
    }
}

// Accepting sends the join under the invited game's id without touching the current room
// controller. The list covers six ids, and the slot machine serves as the counterexample for which
// nothing is sent.
TEST_F(DialogsRoutingTest, EachCardGameOfAnInvitationIsJoinedUnderItsOwnMessageType) {
    NewGameCoreController* before = NewGameCoreController::getInstance();
    for (int game : {TL_DL_CMD, TL_DL_AT_CMD, MB_CMD, CATTE_CMD, CAORUA_CMD, CAOCAI_CMD}) {
        SCOPED_TRACE(game);
        serverInvites(game, 8, FREE_MONEY, 100);
        screen->afterTouchConfirmInviteOk();
        EXPECT_EQ(NewGameCoreController::getInstance(), before);
        EXPECT_EQ(client.sent().last().msgtype(), game);
    }

    // The baseline is taken before the invitation arrives, so neither its arrival nor its
    // acceptance may send anything.
    const size_t sent = client.sent().size();
    serverInvites(SLOT_MACHINE_CMD, 8, FREE_MONEY, 100);
    screen->afterTouchConfirmInviteOk();
    EXPECT_EQ(NewGameCoreController::getInstance(), before) << "no room controller for another game";
    EXPECT_EQ(client.sent().size(), sent) << "a room controller of a card game builds no join for it";
}

TEST_F(DialogsRoutingTest, ABetBeyondTheJoinRequestsRangeIsRefused) {
    // The bet of 3,000,000,000 fits the 64-bit value of the invitation but lies above
    // 2,147,483,647, the largest signed 32-bit number. Cut down to 32 bits it would turn into
    // -1,294,967,296, so sending nothing is the only correct result.
    serverInvites(TL_CMD, 9, PAID_MONEY, 3000000000LL);
    const size_t sent = client.sent().size();
    screen->afterTouchConfirmInviteOk();
    EXPECT_EQ(client.sent().size(), sent);
}

TEST_F(DialogsRoutingTest, ASecondTapWhileALayoutDialogFadesOutDoesNothing) {
    screen->createNewDialogDailyReward();
    // The dialog is looked up before the press and kept as a plain pointer without a retain. The
    // second tap therefore has to come while the frame is still fading, before the dialog is
    // removed.
    engine::Node* reward = screen->getChildByTag(SceneBase::kTagDailyReward);
    press(SceneBase::kTagDailyReward, kTagNewDialog_Button::Ok);
    advance(0.1f);  // the frame still fades
    engine::Node* ok = engine::NodeQuery::findByTag(reward, static_cast<int>(kTagNewDialog_Button::Ok));
    ASSERT_NE(ok, nullptr);
    // The result of this tap is not checked. Whether the fading dialog takes the touch or not does
    // not matter, only that no second claim is sent.
    engine::TouchInjector::tap(ok);
    step();
    EXPECT_EQ(sentPlayerCommands(GET_DAILY_REWARD), 1u) << "one press, one claim";

    // The notice back to the log-in, tapped twice before the frame ends.
    screen->createNoticeDialog("lost", SceneBase::kTagNoticeToLogin);
    engine::Node* notice = screen->getChildByTag(SceneBase::kTagNoticeToLogin);
    notice->retain();  // the screen goes with the scene it leaves
    advance(0.5f);
    engine::Node* toLogin = engine::NodeQuery::findByTag(notice, static_cast<int>(kTagNewDialog_Button::Ok));
    ASSERT_NE(toLogin, nullptr);
    engine::TouchInjector::tap(toLogin);
    // There is no step between the two taps, so the second one arrives before the scene change of
    // the first has taken effect.
    engine::TouchInjector::tap(toLogin);
    step();
    EXPECT_EQ(sceneChanges().size(), 2u) << "the log-in screen replaces the scene once";
    // Balances the retain above, once nothing reads the notice any more.
    notice->release();
}

TEST_F(DialogsRoutingTest, AnInvitationThatCannotBeJoinedShowsNoSpinner) {
    struct Case {
        const char* what;
        int game;
        long long bet;
    };
    // The first case runs before any invitation has come.
    const std::vector<Case> cases = {
        {"no invitation held", 0, 0},
        {"a bet beyond the join request's range", TL_CMD, 3000000000LL},
        {"a game without a room controller", SLOT_MACHINE_CMD, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Game 0 marks the case without an invitation, so the accept handler runs with nothing to
        // join.
        if (c.game != 0) serverInvites(c.game, 9, FREE_MONEY, c.bet);
        const size_t sent = client.sent().size();
        screen->afterTouchConfirmInviteOk();
        // The spinner is checked apart from the traffic: if it came up without a request, no
        // answer could end it and it would cover the screen until its time ran out.
        EXPECT_FALSE(screen->getWaitingDialog()->isVisible());
        EXPECT_EQ(client.sent().size(), sent);
    }
}

// Calls the factories of the screen directly, with no button presses, and checks the tag, the text
// and the number of nodes each one leaves behind.
TEST_F(DialogsRoutingTest, ConfirmationsAndRepeatedFactoriesKeepTheirTags) {
    screen->afterSendMoneyYes("Lan", 1500000);
    ASSERT_NE(screen->getChildByTag(SceneBase::kTagConfirmSendMoney), nullptr);
    // Amounts are shown with dots between groups of three digits, so 1500000 has to read
    // 1.500.000.
    EXPECT_TRUE(shows(screen->getChildByTag(SceneBase::kTagConfirmSendMoney),
                      "Bạn có chắc chắn muốn tặng \"1.500.000 Mcoins\" cho \"Lan\" không?"));
    screen->afterConfirmBuyLottery("27", 20000);
    EXPECT_TRUE(shows(screen->getChildByTag(SceneBase::kTagConfirmLottery),
                      "Bạn có chắc chắn muốn đặt cược \"20.000\" Mcoin cho số \"27\" không ?"));
    screen->afterDialogError("wrong number");
    EXPECT_TRUE(shows(screen->getChildByTag(SceneBase::kTagNotice), "wrong number"));

    screen->createWaitingDialog();
    EXPECT_EQ(childrenTagged(SceneBase::kTagWaiting).size(), 1u);
    screen->createDialogQrCode("code one");
    // Calling a factory again never leaves two nodes under the tags tested here, but the outcome
    // differs. The QR dialog and the yes/no question end up with the newer text, while the
    // feedback dialog further down is closed by its second call.
    screen->createDialogQrCode("code two");
    const std::vector<engine::Node*> codes = childrenTagged(SceneBase::kTagQrCode);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(static_cast<DialogQrCode*>(codes[0])->getLink(), "code two");
    screen->createNewDialogDailyReward();
    screen->createNewDialogDailyReward();
    EXPECT_EQ(childrenTagged(SceneBase::kTagDailyReward).size(), 1u) << "one daily reward, one claim";
    screen->createYesNoDialog("first", SceneBase::kTagServerQuestion);
    screen->createYesNoDialog("second", SceneBase::kTagServerQuestion);
    const std::vector<engine::Node*> questions = childrenTagged(SceneBase::kTagServerQuestion);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(shows(questions[0], "second"));

    FeedBackModel* feedback = FeedBackModel::create("Rate us", "https://example.com/f.png");
    screen->createPopupFeedBack(feedback);
    screen->createPopupFeedBack(feedback);
    const std::vector<engine::Node*> strips = childrenTagged(SceneBase::kTagPopupFeedBack);
    ASSERT_EQ(strips.size(), 1u);
    // With the anchor at its top left corner and the position at the full height, the strip hangs
    // from the upper edge of the screen, as wide as the screen and 90 high.
    EXPECT_EQ(strips[0]->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    EXPECT_EQ(strips[0]->getPosition(), engine::Vec2(0.0f, kHeight));
    EXPECT_EQ(strips[0]->getContentSize(), engine::Size(kWidth, 90.0f));
    screen->createDialogFeedBack(feedback);
    EXPECT_NE(dynamic_cast<DialogFeedBack*>(screen->getChildByTag(SceneBase::kTagDialogFeedBack)), nullptr);
    screen->createDialogFeedBack(feedback);
    EXPECT_EQ(screen->getChildByTag(SceneBase::kTagDialogFeedBack), nullptr) << "the second call closes it";
}

}  // namespace
