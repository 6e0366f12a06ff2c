/*
 * Tests the free-coin layer, its tabbed dialog and the panels behind the tabs, placed over a plain
 * screen of a logged-in player. Tabs come either from a staged server answer or straight from the
 * game-wide controller, and are put in place before the layer opens. Touches and host reports then
 * go in, and the FreeCoinMessages recorded by the host show what the client sent to the server.
 * The layer can vanish during a test while the fixture's pointer to it keeps its old value, so its
 * presence is checked by tag on the screen beneath.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameController/TabFreeCoinModel.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/UpdateMoneyModel.h"
#include "Controller/NotificationCodes.h"
#include "engine/AudioEngine.h"
#include "engine/BoxedString.h"
#include "engine/Settings.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "freemoney.pb.h"
#include "host/ChannelParams.h"
#include "scenes/SceneTestBed.h"
#include "scenes/rewards/BenefitsFragment.h"
#include "scenes/rewards/DialogFreeCoin.h"
#include "scenes/rewards/FreeCoinScene.h"
#include "scenes/rewards/GiftCodeFragment.h"
#include "scenes/rewards/QuestFragment.h"
#include "scenes/rewards/UIFreeCoinMenuCell.h"
#include "ui/DialogFrameSupport.h"
#include "ui/NewDialogOK.h"
#include "ui/PanelReceiveDailyReward.h"

namespace {

// Marks the layer among the screen's children. A null lookup by this tag is the tests' proof that
// the layer has gone.
constexpr int kLayerTag = 111111;

// The free-coin layer over a plain screen of a logged-in player, with the pictures it names.
class FreeCoinTest : public SceneTestBed {
protected:
    FreeCoinTest() {
        for (const char* name : {"freemcoin_menu_button.png", "freemcoin_menu_button_tap.png"}) frame(name, 220, 52);
        for (const char* name : {"freemcoin_menu_benefits.png", "freemcoin_menu_achievement.png",
                                 "freemcoin_menu_newbie.png", "freemcoin_menu_everyday.png"}) {
            frame(name, 48, 48);
        }
        frame("freemcoin_icon_noti.png", 24, 24);
        frame("button_square_blue.png", 140, 50);
        frame("button_square_blue_tap.png", 140, 50);
        frame("dialog_textbox_nhapcuoc.png", 370, 60);
        logIn();
    }

    // Registers a picture by name and size alone, so the widgets can find their frames without an
    // image file being loaded.
    static void frame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance()->registerFrame(name, engine::Size(width, height));
    }

    // The server's usual tab list: one status per tab.
    void sendTabs(int tabs = 2) {
        FreeCoinMessage answer;
        answer.set_command(GET_LIST_FREE_MONEY_INFO);
        GetListFreeMoneyInfoRespone* list = answer.mutable_getlistfreemoneyresponse();
        // The number of entries decides the number of tabs: 2 gives the video tab and the gift
        // code tab, 0 leaves the bar empty.
        for (int i = 0; i < tabs; ++i) list->add_status(true);
        list->set_maxvideoads(5);
        list->set_currentwatchedvideoads(0);
        list->set_timedelaywatchvideoads(0);
        serverSends(FREE_COIN_CMD, answer);
    }

    // Tabs of these kinds in the game-wide controller, each with its badge on.
    static void useTabs(const std::vector<int>& kinds) {
        // Bypasses the server answer, so a test can pick any mix and order of kinds. The titles
        // are numbered by position and not by kind.
        std::vector<TabFreeCoinModel*> tabs;
        for (size_t i = 0; i < kinds.size(); ++i) {
            tabs.push_back(TabFreeCoinModel::create(static_cast<int>(i), "Tab " + std::to_string(i), true, true,
                                                    static_cast<TypeTabFreeCoin>(kinds[i])));
        }
        NewGameController::getInstance()->setListTabs(tabs);
        // The reference from create() belongs to this function. It is given up only after
        // setListTabs() has run, as the models must be alive when they are handed over.
        for (TabFreeCoinModel* tab : tabs) tab->release();
    }

    // Adds a new layer to the screen, which then owns it. A second call overwrites the pointer, so
    // a test that opens twice removes the first layer beforehand.
    FreeCoinScene* openLayer() {
        layer = FreeCoinScene::create();
        screen->addChild(layer, FreeCoinScene::kZOrderDialog, kLayerTag);
        return layer;
    }

    // Picks the free-coin requests out of everything the host has recorded, in the order sent.
    // Log-in and other traffic is skipped, so a test needs to clear the host only to forget
    // earlier free-coin requests.
    std::vector<FreeCoinMessage> sentFreeCoin() {
        std::vector<FreeCoinMessage> found;
        for (const DravoMessage& message : client.host().sentMessages()) {
            if (message.has_freecoinmsg()) found.push_back(message.freecoinmsg());
        }
        return found;
    }

    // Plays the host's side after an ad: a message on the channel selector that the layer listens
    // to, followed by one step so that its effects are in place when the caller checks.
    void reportVideoWatched(const std::string& value) {
        client.host().deliverChannelMessage(FreeCoinScene::kVideoAdsSelector, host::ChannelParams().add("v", value));
        step();
    }

    DialogFreeCoin* dialog() const { return layer->getDialog(); }
    // Both lookups go through `layer`, so they may be used only while it is on the screen.
    UIFreeCoinMenuCell* tab(int index) const { return dialog()->cellAt(index); }
    // A running total of tap sounds, meaningful only as the difference from a count taken earlier.
    static size_t taps() { return engine::AudioEngine::getInstance()->countPlays(DialogFrameSupport::kTapSound); }

    // Not owned here and not reset when the layer is removed, so after a removal it must not be
    // followed.
    FreeCoinScene* layer = nullptr;
};

TEST_F(FreeCoinTest, TheLayerOpensOnTheVideoTabWhoseButtonAsksTheHostForAnAdOncePerPress) {
    // The answer comes before the layer, which builds its tab bar from the list already held.
    sendTabs();
    openLayer();
    ASSERT_FALSE(firebase::Analytics::shared().screens().empty());
    EXPECT_EQ(firebase::Analytics::shared().screens().back().name, "Free Coin Scene");
    ASSERT_EQ(dialog()->getTabList()->getItems().size(), 2u);
    EXPECT_EQ(tab(0)->getButton()->getTitleText(), "Video Ads");
    EXPECT_EQ(tab(0)->getIcon()->getTextureName(), "freemcoin_menu_benefits.png");
    EXPECT_EQ(tab(0)->getButton()->getNormalPicture().getName(), UIFreeCoinMenuCell::kFocusedFrame);
    EXPECT_EQ(tab(1)->getButton()->getTitleText(), "GiftCode");
    EXPECT_EQ(tab(1)->getIcon()->getTextureName(), "freemcoin_menu_achievement.png");
    EXPECT_EQ(tab(1)->getButton()->getNormalPicture().getName(), UIFreeCoinMenuCell::kNormalFrame);
    EXPECT_FALSE(tab(0)->getBadge()->isVisible());

    auto* benefits = dynamic_cast<BenefitsFragment*>(dialog()->getPanel());
    ASSERT_NE(benefits, nullptr);
    EXPECT_EQ(benefits->getPosition(), engine::Vec2(246, 10));
    EXPECT_EQ(benefits->getContentSize(), engine::Size(626, 400));
    EXPECT_FALSE(benefits->getLoadIcon()->isVisible()) << "shown in the step that added it";
    EXPECT_TRUE(benefits->getContent()->isVisible());
    EXPECT_EQ(benefits->getBenefitsDelegate(), nullptr) << "the layer hands its delegate over after the first panel";

    client.host().clear();
    // Two presses must give two requests to the host: unlike the gift code button, this one does
    // not wait for an answer. It works although the panel's delegate was null just above, so
    // asking for an ad does not depend on it.
    EXPECT_TRUE(engine::TouchInjector::tap(benefits->getWatchButton()));
    EXPECT_TRUE(engine::TouchInjector::tap(benefits->getWatchButton()));
    const std::vector<host::ChannelMessage> asked = client.host().channelMessages("openVideoAds");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(sentFreeCoin().empty()) << "nothing goes to the server until the host reports the ad";
}

TEST_F(FreeCoinTest, TheGiftCodeTabSendsTheCodeAsTypedOncePerAnswerAtMostFifteenCharacters) {
    sendTabs();
    openLayer();
    // Taken right before the touch, so that sounds played earlier do not enter the comparison.
    const size_t tapsBefore = taps();
    EXPECT_TRUE(engine::TouchInjector::tap(tab(1)->getButton()));
    EXPECT_EQ(taps(), tapsBefore + 1);
    auto* gift = dynamic_cast<GiftCodeFragment*>(dialog()->getPanel());
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(engine::NodeQuery::findAllByType<BenefitsFragment>(dialog()).size(), 0u) << "the old panel is gone";
    EXPECT_TRUE(gift->getContent()->isVisible()) << "later panels get the code that shows them";
    EXPECT_EQ(tab(0)->getButton()->getNormalPicture().getName(), UIFreeCoinMenuCell::kNormalFrame);

    EXPECT_TRUE(engine::TouchInjector::tap(tab(1)->getButton()));
    EXPECT_EQ(dialog()->getPanel(), gift) << "the focused tab again builds nothing";

    engine::ui::EditBox* box = gift->getCodeBox();
    EXPECT_EQ(box->getMaxLength(), 15);
    box->openKeyboard();
    // Sixteen letters are typed and 15 accepted: the final P is dropped, and the first request
    // must carry "ABCDEFGHIJKLMNO".
    EXPECT_EQ(box->typeText("ABCDEFGHIJKLMNOP"), 15u);
    box->pressReturn();
    client.host().clear();
    // The first press sends the claim and starts its wait; the second falls within that wait and
    // sends nothing.
    EXPECT_TRUE(engine::TouchInjector::tap(gift->getSendButton()));
    EXPECT_TRUE(engine::TouchInjector::tap(gift->getSendButton()));
    EXPECT_EQ(sentFreeCoin().size(), 1u) << "a second press before the answer claims nothing";

    // The tab shown again builds a new panel; the claim still waits for its answer.
    EXPECT_TRUE(engine::TouchInjector::tap(tab(0)->getButton()));
    EXPECT_TRUE(engine::TouchInjector::tap(tab(1)->getButton()));
    // The switch to another tab destroyed the former panel with its text box, so both pointers
    // have to be fetched again.
    gift = dynamic_cast<GiftCodeFragment*>(dialog()->getPanel());
    ASSERT_NE(gift, nullptr);
    box = gift->getCodeBox();
    box->setText("XYZ");
    // Still one request, although this panel has never sent anything. The wait therefore outlives
    // the panel.
    EXPECT_TRUE(engine::TouchInjector::tap(gift->getSendButton()));
    EXPECT_EQ(sentFreeCoin().size(), 1u);

    FreeCoinMessage answer;
    // The command alone ends the wait; the answer needs no result in it.
    answer.set_command(GIFT_CODE);
    serverSends(FREE_COIN_CMD, answer);
    EXPECT_TRUE(engine::TouchInjector::tap(gift->getSendButton()));
    // The press just above sent the second claim, which gets no answer. Once this time has passed
    // the button works again and sends the third.
    advance(NewGameController::kGiftCodeAnswerSeconds);  // unanswered: the claim's wait ends by itself
    EXPECT_TRUE(engine::TouchInjector::tap(gift->getSendButton()));

    const std::vector<FreeCoinMessage> sent = sentFreeCoin();
    ASSERT_EQ(sent.size(), 3u);
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].command(), GIFT_CODE);
        EXPECT_EQ(sent[i].ostype(), OSTYPE_ANDROID);
        // The first claim holds the cut code, the other two the text set on the rebuilt panel.
        EXPECT_EQ(sent[i].giftcoderequest().code(), i == 0 ? "ABCDEFGHIJKLMNO" : "XYZ");
    }
    EXPECT_EQ(box->getText(), "XYZ") << "the box keeps what it holds";
}

TEST_F(FreeCoinTest, EachWatchedVideoReportSendsOneRequestOnlyWhileTheLayerLives) {
    sendTabs();
    openLayer();
    client.host().clear();
    // The two reports carry different values and come without a pause, yet both must lead to the
    // same kind of request: reports are neither merged nor held back.
    reportVideoWatched("first");
    reportVideoWatched("second");
    std::vector<FreeCoinMessage> sent = sentFreeCoin();
    ASSERT_EQ(sent.size(), 2u);
    for (const FreeCoinMessage& request : sent) {
        EXPECT_EQ(request.command(), VIDEO_ADS);
        EXPECT_EQ(request.ostype(), OSTYPE_ANDROID);
        // The request must consist of its command and system type, with no part of the other two
        // free-coin requests filled in.
        EXPECT_FALSE(request.has_giftcoderequest());
        EXPECT_FALSE(request.has_getlistfreemoneyrequest());
    }

    engine::TouchInjector::backKey();
    // Covers the closing time after the back key, at the end of which the layer removes itself.
    advance(0.35f);
    EXPECT_EQ(screen->getChildByTag(kLayerTag), nullptr);

    client.host().clear();
    reportVideoWatched("late");
    EXPECT_TRUE(sentFreeCoin().empty()) << "a report after the layer has gone reaches nothing";
}

// Back from an ad during which the line was lost: the report is kept for the watcher's next log-in.
TEST_F(FreeCoinTest, AReportWhileTheLineIsLostGoesAfterTheWatchersNextLogIn) {
    sendTabs();
    openLayer();
    // Set before the line drops, so the loss is met as one that happens while the app is in the
    // background.
    ReconnectManager::gI()->setAppInActive(true);
    client.host().deliverDisconnected();
    reportVideoWatched("away");
    // Restores the connection only. The kept report has to wait for the accepted log-in that
    // follows, as the empty list below shows.
    client.connect();
    EXPECT_TRUE(sentFreeCoin().empty()) << "not before the log-in";
    serverAnswersLogIn(true);
    step();
    // Asserted because front() needs an element. The count of one also shows that the kept report
    // is sent a single time.
    ASSERT_EQ(sentFreeCoin().size(), 1u);
    EXPECT_EQ(sentFreeCoin().front().command(), VIDEO_ADS);
}

TEST_F(FreeCoinTest, ANewLayerTakesTheReportsAloneSoEachStillSendsOneRequest) {
    sendTabs();
    openLayer();
    // Removes the first layer at once, without its closing fade. If it went on listening, the
    // single report below would produce two requests.
    screen->removeChildByTag(kLayerTag, true);
    openLayer();
    client.host().clear();
    reportVideoWatched("once");
    EXPECT_EQ(sentFreeCoin().size(), 1u);
}

TEST_F(FreeCoinTest, TheCloseButtonHidesTheDialogAloneAndTheBackKeyThenRemovesTheEmptyLayerOnce) {
    sendTabs();
    openLayer();
    // Lets the dialog finish its entry before it is closed.
    advance(0.7f);
    EXPECT_TRUE(engine::TouchInjector::tap(dialog()->getBtnClose()));
    // The close button fades out the dialog but does not take the layer with it. The back key has
    // to do that separately.
    advance(0.3f);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(screen->getChildByTag(kLayerTag), layer) << "the empty layer stays";

    engine::TouchInjector::backKey();
    advance(0.1f);
    // Pressed 0.1 seconds into the layer's removal. It must neither bring back the hidden dialog
    // nor delay the end: 0.1 + 0.25 gives the same 0.35 seconds that a single press needs
    // elsewhere.
    engine::TouchInjector::backKey();
    EXPECT_FALSE(dialog()->isVisible()) << "nothing becomes visible again";
    advance(0.25f);
    EXPECT_EQ(screen->getChildByTag(kLayerTag), nullptr);
    // Extra time in which a second removal left over from the repeated key press would show
    // itself.
    advance(0.5f);
    EXPECT_EQ(screen->getChildByTag(kLayerTag), nullptr);
}

TEST_F(FreeCoinTest, MoneyUpdatesAndServerMessagesAreLeftToTheScreenBeneathAndOtherCodesReachBoth) {
    sendTabs();
    openLayer();
    UpdateMoneyModel* update = UpdateMoneyModel::create(5000, "Gift", FREE_MONEY, true);
    NewPaymentController::getInstance()->notification(kNewNotify_DialogUpdateMoney, update);
    // Released only after the notification has been handled, since the screens read the model
    // while it runs.
    update->release();
    EXPECT_EQ(engine::NodeQuery::findAllByType<PanelReceiveDailyReward>(layer).size(), 0u);
    EXPECT_NE(screen->getChildByTag(SceneBase::kTagGoldReward), nullptr);
    // Exactly one update: the screen beneath handles it, and the layer on top does not cause a
    // second.
    EXPECT_EQ(screen->goldUpdates, 1);

    serverSends(SYSTEM_CMD, serverNotice(0, "Maintenance at noon"));
    EXPECT_EQ(layer->getChildByTag(SceneBase::kTagError), nullptr);
    EXPECT_NE(screen->getChildByTag(SceneBase::kTagError), nullptr);

    // The notice above left a dialog under this same tag. It has to go first, or the last check
    // would pass on the old dialog without the error having reached the screen.
    screen->removeChildByTag(SceneBase::kTagError);
    engine::BoxedString* error = engine::BoxedString::create("Try later");
    NewGameController::getInstance()->notification(kNewNotify_ShowError, error);
    EXPECT_NE(dynamic_cast<NewDialogOK*>(layer->getChildByTag(SceneBase::kTagError)), nullptr);
    EXPECT_NE(dynamic_cast<NewDialogOK*>(screen->getChildByTag(SceneBase::kTagError)), nullptr);
}

TEST_F(FreeCoinTest, EachTabKindGetsItsPanelAndTheRollCallKindNone) {
    // The array below follows these positions, so kind 3 gives the daily quest panel, 6 the
    // benefits panel and 1 none. Kinds 3, 5 and 9 share one panel type.
    useTabs({3, 6, 1, 2, 4, 5, 7, 8, 9});
    openLayer();
    const char* panels[] = {"DailyQuestFragment", "BenefitsFragment", "",
                            "OnlineFragment",     "NewUserFragment",  "DailyQuestFragment",
                            "AchivementFragment", "GiftCodeFragment", "DailyQuestFragment"};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        dialog()->setTabFocusAtIndex(i);
        EXPECT_EQ(dialog()->getCurrentTab(), i);
        BaseFragment* panel = dialog()->getPanel();
        // A missing panel is compared as an empty name, which keeps the kind without a panel in
        // the same table as the others.
        EXPECT_EQ(panel != nullptr ? panel->getTypeName() : std::string(), panels[i]);
        // Counts the panels really attached to the dialog. On reaching kind 1 the count must fall
        // to 0, so the previous panel is removed even when nothing takes its place.
        EXPECT_EQ(engine::NodeQuery::findAllByType<BaseFragment>(dialog()).size(), panel != nullptr ? 1u : 0u);
        if (panel != nullptr) {
            EXPECT_TRUE(panel->getContent()->isVisible());
        }
    }
}

TEST_F(FreeCoinTest, AQuestPanelsReceiveButtonIsInactiveAndOnlyThePanelsCallbackHidesTheFocusedBadge) {
    // The first tab has focus and the second does not, while both badges start switched on. This
    // makes it visible which one the callback reaches.
    useTabs({3, 4});
    openLayer();
    auto* quests = dynamic_cast<QuestFragment*>(dialog()->getPanel());
    ASSERT_NE(quests, nullptr);
    EXPECT_TRUE(quests->getContent()->isVisible()) << "shown by code 0 before any benefits panel";
    auto* receive = dynamic_cast<engine::ui::Button*>(quests->getChildByTag(QuestFragment::kTagReceive));
    ASSERT_NE(receive, nullptr);
    EXPECT_FALSE(receive->isEnabled());
    EXPECT_EQ(receive->getTitleColor(), engine::Color3B(135, 135, 135));
    EXPECT_TRUE(quests->getQuestList()->getItems().empty());

    engine::TouchInjector::tap(receive);
    EXPECT_TRUE(tab(0)->getBadge()->isVisible()) << "a disabled button does nothing";

    // Called directly, because the disabled button cannot trigger it. It acts on the focused tab,
    // so the badge at index 1 must stay.
    dialog()->onDisableNotifiy();
    EXPECT_FALSE(tab(0)->getBadge()->isVisible());
    EXPECT_TRUE(tab(1)->getBadge()->isVisible());
}

TEST_F(FreeCoinTest, ClosingCountsInTheAskPushSettingOnlyAUsedReceiveAction) {
    engine::Settings* settings = engine::Settings::getInstance();
    // Starts from a value other than 0, so that adding one can be told apart from writing a fixed
    // 1.
    settings->setInteger(DialogFreeCoin::kAskPushKey, 2);
    useTabs({3, 1});
    openLayer();
    dialog()->dismiss();
    EXPECT_EQ(settings->getInteger(DialogFreeCoin::kAskPushKey), 2);

    // Marks the receive action as used, as the disabled button cannot be pressed for it. This
    // closing is the one that counts, from 2 to 3.
    dialog()->getPanel()->set_isclickRecevie(true);
    dialog()->dismiss();
    EXPECT_EQ(settings->getInteger(DialogFreeCoin::kAskPushKey), 3);

    // Kind 1 has no panel to hold such a mark, so closing must cope with a null panel and leave
    // the value at 3.
    dialog()->setTabFocusAtIndex(1);
    dialog()->dismiss();
    EXPECT_EQ(settings->getInteger(DialogFreeCoin::kAskPushKey), 3) << "no panel, nothing counted";
}

TEST_F(FreeCoinTest, AnEmptyTabListGivesAnEmptyBarAndNoPanel) {
    sendTabs(0);
    openLayer();
    EXPECT_TRUE(dialog()->getTabList()->getItems().empty());
    // The index is 0 here as well, so 0 alone does not mean that a tab exists. Code that uses it
    // must also check for a panel or an item.
    EXPECT_EQ(dialog()->getCurrentTab(), 0);
    EXPECT_EQ(dialog()->getPanel(), nullptr);
}

TEST_F(FreeCoinTest, TheFacebookAnswersCollectTheFriendIdsAndSkipWhatIsNotThere) {
    // Opened without any tab list, since the friend answers go straight to the layer and need no
    // tab.
    openLayer();
    // The two entries differ in their flags and both ids are kept, so the flags do not filter.
    layer->onRequestInvitableFriends({{"An", "11", "", true, false, false}, {"Binh", "12", "", false, false, true}});
    EXPECT_EQ(layer->getFriendIds(), (std::vector<std::string>{"11", "12"}));

    const struct {
        const char* json;
        // The ids expected to remain. In the first answer 22 has no name and another entry has no
        // id, so both are skipped and 21 and 23 stay. The others lack the list, are not JSON, or
        // hold text where a list belongs.
        std::vector<std::string> ids;
    } cases[] = {
        {R"({"data":[{"id":"21","name":"Chi"},{"id":"22"},{"name":"Dung"},{"id":"23","name":"Em"}]})", {"21", "23"}},
        {R"({"paging":{}})", {}},
        {"not json", {}},
        {R"({"data":"21"})", {}}};
    for (const auto& c : cases) {
        // The same layer takes the answers in turn. Since the first leaves two ids behind, the
        // empty results after it show that an answer without usable data clears the old ids
        // instead of keeping them.
        layer->onAPI("me/friends", c.json);
        EXPECT_EQ(layer->getFriendIds(), c.ids) << c.json;
    }
}

}  // namespace

TEST_F(FreeCoinTest, FromTheFirstFrameOfTheClosingFadeNeitherTheTabsNorThePanelsButtonsAct) {
    sendTabs();
    openLayer();
    ASSERT_TRUE(engine::TouchInjector::tap(tab(1)->getButton()));
    auto* gift = dynamic_cast<GiftCodeFragment*>(dialog()->getPanel());
    ASSERT_NE(gift, nullptr);
    // A code is needed in the box: without one, silence during the fade could be blamed on an
    // empty field.
    gift->getCodeBox()->setText("CODE");
    advance(0.7f);
    client.host().clear();

    ASSERT_TRUE(engine::TouchInjector::tap(dialog()->getBtnClose()));
    // Early in the fade, which ends within 0.3 seconds, so the dialog and its panel still exist
    // and can be touched.
    advance(0.05f);
    EXPECT_TRUE(engine::TouchInjector::tap(gift->getSendButton())) << "the fading dialog still takes the touch";
    EXPECT_TRUE(engine::TouchInjector::tap(tab(0)->getButton()));
    EXPECT_TRUE(sentFreeCoin().empty());
    EXPECT_EQ(dialog()->getPanel(), gift) << "no tab is focused while the dialog fades";
    // The default of 0 comes back as long as the key has not been written; closing without a used
    // receive action must leave it so.
    EXPECT_EQ(engine::Settings::getInstance()->getInteger(DialogFreeCoin::kAskPushKey, 0), 0);

    // Showing the dialog again lifts the block. The panel is the same one, its code still in the
    // box, so one press sends one claim.
    dialog()->showDialog();
    ASSERT_TRUE(engine::TouchInjector::tap(gift->getSendButton()));
    EXPECT_EQ(sentFreeCoin().size(), 1u) << "shown again, it acts again";
}
