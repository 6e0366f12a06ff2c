/*
 * Tests the events screen from the server's list to the banners, web pages and scene changes that
 * come of it. The screen builds one tab per event when it opens; focusing a tab puts up a banner
 * panel, and a signal a tenth of a second later fills the panel with its picture and button. The
 * button's action goes to a delegate, which some tests replace with a recorder to examine a banner
 * alone. Tests send the list before opening the screen, because a list that comes later does not
 * change the tabs already built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewEventController/GetEventObj.h"
#include "Controller/NewEventController/NewEventController.h"
#include "Controller/NewEventController/TabEventModel.h"
#include "Controller/NotificationCodes.h"
#include "engine/AudioEngine.h"
#include "engine/BoxedString.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WebView.h"
#include "event.pb.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/ScreenTestBed.h"
#include "scenes/rewards/BannerEventDelegate.h"
#include "scenes/rewards/BannerFragment.h"
#include "scenes/rewards/NewGameEventScene.h"
#include "scenes/rewards/UIEventMenuCell.h"
#include "ui/DialogFrameSupport.h"
#include "ui/LayoutWebView.h"
#include "ui/NewDialogOK.h"

namespace {

using Kind = engine::SceneTransition::Kind;

// By default a link event with no address and the caption "Join", so a test names only what it
// depends on. The full picture's address is left unset.
EventInfo event(const std::string& name, ActionType action = ACTION_OPEN_URL, const std::string& params = "",
                const std::string& caption = "Join") {
    EventInfo info;
    info.set_name(name);
    info.set_actiontype(action);
    info.set_params(params);
    info.set_textbutton(caption);
    return info;
}

// Records which banner action was asked for.
class RecordingBannerDelegate : public BannerEventDelegate {
public:
    void eventShareFB() override { calls.push_back("eventShareFB"); }
    void eventInviteFB() override { calls.push_back("eventInviteFB"); }
    void eventShop() override { calls.push_back("eventShop"); }
    void eventFanpage() override { calls.push_back("eventFanpage"); }
    // The address is joined to the name, so one string comparison checks both the action and its
    // argument.
    void eventOpenBrowser(std::string url) override { calls.push_back("eventOpenBrowser " + url); }
    void eventOpenWebView(std::string url) override { calls.push_back("eventOpenWebView " + url); }
    void eventBoardListTLMN() override { calls.push_back("eventBoardListTLMN"); }
    void eventBoardListMauBinh() override { calls.push_back("eventBoardListMauBinh"); }
    void eventBoardListTLNAT() override { calls.push_back("eventBoardListTLNAT"); }
    void eventBoardListBaiCao() override { calls.push_back("eventBoardListBaiCao"); }
    void eventBoardListCaoRua() override { calls.push_back("eventBoardListCaoRua"); }
    void eventBoardListCatte() override { calls.push_back("eventBoardListCatte"); }
    void eventSlotMachine() override { calls.push_back("eventSlotMachine"); }
    void eventMiniPoker() override { calls.push_back("eventMiniPoker"); }
    void eventBoardList_TL_DEMLA() override { calls.push_back("eventBoardList_TL_DEMLA"); }
    void eventBoardList_TL_DEMLA_NAT() override { calls.push_back("eventBoardList_TL_DEMLA_NAT"); }
    void eventBoardList_Close() override { calls.push_back("eventBoardList_Close"); }

    // In call order and never cleared here; a test that wants a fresh record makes a new delegate.
    std::vector<std::string> calls;
};

// The events screen against a test host on a 960 x 640 screen in English, connected, with the
// pictures it names registered and a plain scene running beneath.
class EventsScreenTest : public ScreenTestBed {
protected:
    EventsScreenTest() {
        for (const char* name : {"event_normal.png", "event_normal_selected.png", "event_special_selected.png"}) {
            // The width matters later: the stars of a special tab are expected at x = 25 and x =
            // 187, which add up to 212.
            frame(name, 212, 65);
        }
        frame("star_left.png", 30, 32);
        frame("star_right.png", 30, 32);
        frame("event_background.png", 100, 100);
        frame("Reload.png", 64, 64);
        frame("button_square_blue.png", 140, 50);
        frame("button_square_blue_tap.png", 140, 50);
        frame("button_back.png", 80, 60);
        frame("button_back_tap.png", 80, 60);
        // Events made by event() carry no picture address, so the banner's default picture has to
        // be available.
        engine::TextureCache::getInstance()->addTexture(BannerFragment::kDefaultPicture, engine::Size(800, 400));
        // openEvents replaces the running scene, so one must be running before it is called.
        director()->runWithScene(engine::Scene::create());
        client.connect();
    }

    // Sends the whole list in one message. An empty vector still sends a message, one without
    // events.
    void sendEvents(const std::vector<EventInfo>& events) {
        EventMessage message;
        message.set_command(GET_LIST_EVENT);
        for (const EventInfo& info : events) *message.mutable_getevents()->add_events() = info;
        serverSends(EVENT_CMD, message);
    }

    // The events screen slides in as the lobby brings it; the frame of the change passes.
    NewGameEventScene* openEvents() {
        director()->replaceScene(NewGameEventScene::scene(), engine::SceneTransition::slideInFromRight(0.3f));
        // The change of scene needs this frame; the search below looks in the scene that runs
        // after it.
        step();
        // Points the fixture at the newest screen, so cell() and banners() follow when a test
        // opens the screen several times. It is null if no events screen is found.
        screen = engine::NodeQuery::findByType<NewGameEventScene>(director()->getRunningScene());
        return screen;
    }

    // The event at this place of the controller's current list.
    static EventInfoObj* listedEvent(size_t index) {
        return NewEventController::getInstance()->getEventsObj()->getListEventInfoObj().at(index);
    }
    // Uses the screen found by the last openEvents, so that must have succeeded. An item of
    // another type gives null.
    UIEventMenuCell* cell(long index) const {
        return dynamic_cast<UIEventMenuCell*>(screen->getTabList()->getItem(index));
    }
    // Searches the whole tree, so it would also find an old panel left behind, which
    // getBannerPanel alone could not show.
    std::vector<BannerFragment*> banners() const { return engine::NodeQuery::findAllByType<BannerFragment>(screen); }
    // The count runs on through the test, so compare it before and after a tap instead of with a
    // fixed number.
    static size_t taps() { return engine::AudioEngine::getInstance()->countPlays(DialogFrameSupport::kTapSound); }
    static void frame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance()->registerFrame(name, engine::Size(width, height));
    }

    // Null until openEvents is called; tests that build a banner by hand can do without it.
    NewGameEventScene* screen = nullptr;
};

// Follows the opening in two stages: after 0.3 s the slide ends and the first tab gets focus with
// a loading panel, and after another 0.1 s the panel shows its content. Later tests cover both at
// once by advancing 0.4 s.
TEST_F(EventsScreenTest, EachEventGetsATabAndTheFirstShowsItsBannerATenthOfASecondAfterTheTransition) {
    sendEvents({event("Spring"), event("Summer"), event("Autumn")});
    openEvents();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getTabList()->getItems().size(), 3u);
    const char* names[] = {"Spring", "Summer", "Autumn"};
    for (long i = 0; i < 3; ++i) {
        EXPECT_EQ(cell(i)->getButton()->getTitleText(), names[i]);
        // The types run from 1 to 3 along with the places 0 to 2.
        EXPECT_EQ(cell(i)->getTabModel()->getTypeTabEvent(), i + 1) << "ordinary tabs";
        EXPECT_EQ(cell(i)->getContentSize(), engine::Size(260, 66));
    }
    // -1 stands for no tab. Were a tab focused already, its panel would be built while the screen
    // still slides in.
    EXPECT_EQ(screen->getCurrentTab(), -1) << "no focus during the transition";

    advance(0.3f);
    EXPECT_EQ(screen->getCurrentTab(), 0);
    EXPECT_EQ(cell(0)->getButton()->getNormalPicture().getName(), "event_normal_selected.png");
    EXPECT_EQ(cell(0)->getButton()->getTitleColor(), engine::Color3B::WHITE);
    EXPECT_EQ(cell(0)->getButton()->getChildByTag(UIEventMenuCell::kTagStarLeft), nullptr) << "no stars";
    EXPECT_EQ(cell(1)->getButton()->getNormalPicture().getName(), "event_normal.png");
    BannerFragment* banner = screen->getBannerPanel();
    ASSERT_NE(banner, nullptr);
    // The panel ends at x = 235 + 715 = 950, which leaves 10 free on the 960 wide screen, as much
    // as below it.
    EXPECT_EQ(banner->getPosition(), engine::Vec2(235, 10));
    EXPECT_EQ(banner->getContentSize(), engine::Size(715, 530));
    // The panel exists from the moment of focus, but only its loading icon shows until the signal
    // arrives.
    EXPECT_TRUE(banner->getLoadIcon()->isVisible());
    EXPECT_FALSE(banner->getContent()->isVisible());

    advance(0.1f);
    EXPECT_FALSE(banner->getLoadIcon()->isVisible());
    EXPECT_TRUE(banner->getContent()->isVisible());
    ASSERT_NE(banner->getButton(), nullptr);
    EXPECT_EQ(banner->getButton()->getTitleText(), "Join");
}

TEST_F(EventsScreenTest, TabsChangeByTouchOnePanelAtATimeAndTheFocusedTabAgainOnlyPlaysTheTap) {
    sendEvents({event("Spring"), event("Summer"), event("Autumn")});
    openEvents();
    advance(0.4f);
    // Kept to compare by address: a rebuilt panel would look the same but be another object.
    BannerFragment* first = screen->getBannerPanel();

    const size_t tapsBefore = taps();
    EXPECT_TRUE(engine::TouchInjector::tap(cell(0)->getButton()));
    EXPECT_EQ(taps(), tapsBefore + 1);
    EXPECT_EQ(screen->getBannerPanel(), first) << "the focused tab again builds nothing";

    // Two tabs are tapped with no time between them, so the second tab's panel is replaced while
    // its signal is still pending.
    EXPECT_TRUE(engine::TouchInjector::tap(cell(1)->getButton()));
    EXPECT_TRUE(engine::TouchInjector::tap(cell(2)->getButton()));
    EXPECT_EQ(screen->getCurrentTab(), 2);
    EXPECT_EQ(cell(0)->getButton()->getNormalPicture().getName(), "event_normal.png");
    EXPECT_EQ(cell(1)->getButton()->getNormalPicture().getName(), "event_normal.png");
    ASSERT_EQ(banners().size(), 1u) << "the older panels are gone";
    BannerFragment* newest = banners()[0];
    EXPECT_EQ(newest->getTabIndex(), 2);
    EXPECT_TRUE(newest->getLoadIcon()->isVisible());

    // A tenth of a second from the last tap is enough for the panel left over. The signal of the
    // tab tapped before it must not stay scheduled as well.
    advance(0.1f);
    EXPECT_TRUE(newest->getContent()->isVisible());
    EXPECT_FALSE(screen->isScheduled("NewGameEventScene::banner")) << "one pending signal, delivered once";
}

TEST_F(EventsScreenTest, ASpecialTabShowsItsStarsOnlyWhileFocused) {
    sendEvents({event("Spring")});
    openEvents();
    // Built by hand, since the events in a list give ordinary tabs. The cell is examined on its
    // own and is not added to the screen.
    TabEventModel* special = TabEventModel::create(0, "Jackpot", true, TabEventModel::kTabEventSpecial);
    UIEventMenuCell* tab = UIEventMenuCell::create(260, 66, special);
    // Gives up the test's own reference once the cell has the model. The focus calls below still
    // depend on the model, so this must not come before the cell is created.
    special->release();

    tab->setTabFocus(true);
    EXPECT_EQ(tab->getButton()->getNormalPicture().getName(), "event_special_selected.png");
    engine::Node* left = tab->getButton()->getChildByTag(UIEventMenuCell::kTagStarLeft);
    engine::Node* right = tab->getButton()->getChildByTag(UIEventMenuCell::kTagStarRight);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Both stars have the same height and mirrored places: 25 from the left, and 212 - 25 = 187.
    EXPECT_EQ(left->getPosition(), engine::Vec2(25, 36.5f));
    EXPECT_EQ(right->getPosition(), engine::Vec2(187, 36.5f));
    // Focusing a focused tab again must not add stars, so the button keeps two children and not
    // four.
    tab->setTabFocus(true);
    EXPECT_EQ(tab->getButton()->getChildrenCount(), 2u) << "one pair of stars";

    // Losing focus takes the stars away instead of hiding them, so the search by tag finds
    // nothing.
    tab->setTabFocus(false);
    EXPECT_EQ(tab->getButton()->getChildByTag(UIEventMenuCell::kTagStarLeft), nullptr);
    EXPECT_EQ(tab->getButton()->getTitleColor(), engine::Color3B(190, 98, 122));
}

TEST_F(EventsScreenTest, TheBannerButtonFollowsTheEventsActionAndOnlyATouchEndActs) {
    // One row per action, with the tag, visibility and call expected; a null call means that a tap
    // reports nothing. For games the text is read as a number from its start, so "16x" still
    // selects one. "17" and "Catte" select none, yet the button stays visible. Only ACTION_NONE
    // hides it.
    const struct {
        ActionType action;
        const char* params;
        int tag;
        bool shown;
        const char* call;
    } cases[] = {
        {ACTION_PURCHASE, "", BannerFragment::kTagShop, true, "eventShop"},
        {ACTION_PLAY_GAME, "11", BannerFragment::kTagCatte, true, "eventBoardListCatte"},
        {ACTION_PLAY_GAME, "6", BannerFragment::kTagTLDemLa, true, "eventBoardList_TL_DEMLA"},
        {ACTION_PLAY_GAME, "16x", BannerFragment::kTagMiniPoker, true, "eventMiniPoker"},
        {ACTION_PLAY_GAME, "17", engine::Node::INVALID_TAG, true, nullptr},
        {ACTION_PLAY_GAME, "Catte", engine::Node::INVALID_TAG, true, nullptr},
        {ACTION_POST_FACEBOOK, "", BannerFragment::kTagPostFacebook, true, "eventShareFB"},
        {ACTION_INVITE_FACEBOOK, "", BannerFragment::kTagInviteFacebook, true, "eventInviteFB"},
        {ACTION_OPEN_URL, "https://example.com/e", BannerFragment::kTagOpenUrl, true,
         "eventOpenWebView https://example.com/e"},
        {ACTION_NONE, "", engine::Node::INVALID_TAG, false, nullptr},
    };
    engine::Scene* running = director()->getRunningScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ActionType_Name(c.action)) + " " + c.params);
        sendEvents({event("One", c.action, c.params, "Play now")});
        // New for each pass, so calls do not carry over. The banner gets a plain pointer to it and
        // is taken out of the scene before the pass ends.
        RecordingBannerDelegate delegate;
        BannerFragment* banner = BannerFragment::create(engine::Size(715, 530));
        // The place, event and delegate are set before the signal, because the signal is what
        // builds the button from the event.
        banner->setTabIndex(0);
        banner->setEvent(listedEvent(0));
        banner->setBannerEventDelegate(&delegate);
        // The banner has to be part of the running scene for the injected touches to reach its
        // button.
        running->addChild(banner);
        // Giving the signal directly avoids the screen and its delay, so the button can be checked
        // at once.
        banner->notification(kNewNotify_Event_Tab, nullptr);

        engine::ui::Button* button = banner->getButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), c.tag);
        EXPECT_EQ(button->isVisible(), c.shown);
        EXPECT_EQ(button->getTitleText(), "Play now");
        ASSERT_NE(banner->getPicture(), nullptr) << "the picture shows whatever the action";
        // A hidden button is not touched; its row expects an empty record.
        if (c.shown) {
            const engine::Vec2 centre = engine::TouchInjector::worldCentre(button);
            engine::TouchInjector::touchDown(centre);
            // A move of 2 stays well inside the button, so it is the cancel and not leaving the
            // button that keeps the action from running.
            engine::TouchInjector::touchMove(centre + engine::Vec2(2, 0));
            engine::TouchInjector::touchCancel();
            EXPECT_TRUE(delegate.calls.empty()) << "begin, move and cancel do nothing";
            engine::TouchInjector::tap(button);
        }
        // Compares the whole record, so an action reported twice would fail too.
        EXPECT_EQ(delegate.calls, c.call != nullptr ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        banner->removeFromParent();
    }
}

TEST_F(EventsScreenTest, OtherCodesOnlyTheBannerSignalBuilds) {
    sendEvents({event("One")});
    BannerFragment* banner = BannerFragment::create(engine::Size(715, 530));
    banner->setTabIndex(0);
    banner->setEvent(listedEvent(0));
    // An event is set, so only the wrong codes can keep the banner from being built. It must stay
    // in its loading state without a button.
    banner->notification(kNewNotify_Event_List, nullptr);
    banner->notification(0, nullptr);
    EXPECT_TRUE(banner->getLoadIcon()->isVisible());
    EXPECT_EQ(banner->getButton(), nullptr);
}

// The banner is already showing when the newer list comes. In the "shorter" case that list has no
// place 1 any more, so looking the event up by place at the time of the tap could not find the
// spring page.
TEST_F(EventsScreenTest, TheBannersLinkStaysWithTheEventItShowsWhateverListComesLater) {
    const struct {
        const char* what;
        std::vector<EventInfo> newer;
    } cases[] = {
        {"reordered",
         {event("Summer", ACTION_OPEN_URL, "https://example.com/summer"),
          event("Spring", ACTION_OPEN_URL, "https://example.com/spring")}},
        {"shorter", {event("Summer", ACTION_OPEN_URL, "https://example.com/summer")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sendEvents({event("Summer", ACTION_OPEN_URL, "https://example.com/summer"),
                    event("Spring", ACTION_OPEN_URL, "https://example.com/spring")});
        openEvents();
        advance(0.4f);
        EXPECT_TRUE(engine::TouchInjector::tap(cell(1)->getButton()));
        advance(0.1f);
        // Taken before the newer list is sent, so the tap below uses the button made for the
        // earlier one.
        engine::ui::Button* link = screen->getBannerPanel()->getButton();
        ASSERT_TRUE(link->isVisible());

        sendEvents(c.newer);
        EXPECT_TRUE(engine::TouchInjector::tap(link));
        engine::ui::WebView* view = screen->getLayoutWebView()->getWebView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getUrl(), "https://example.com/spring") << "the spring banner opens the spring page";
    }

    // A banner built again still shows its own event, though the current list has no second one.
    screen->getBannerPanel()->notification(kNewNotify_Event_Tab, nullptr);
    EXPECT_TRUE(screen->getBannerPanel()->getButton()->isVisible());
    EXPECT_EQ(screen->getBannerPanel()->getButton()->getTitleText(), "Join");
}

// Here the newer list comes before the tab is tapped, so the panel is built after its event has
// left the current list or moved within it. The third tab must still give Autumn, while place 2 of
// the reversed list holds Spring and the list of one has no place 2.
TEST_F(EventsScreenTest, EachTabShowsTheEventItWasBuiltForWhateverListArrivedSince) {
    // Puts the name into the link, the caption and the picture address, so each value checked
    // below tells which event it came from.
    auto season = [](const std::string& name) {
        EventInfo info = event(name, ACTION_OPEN_URL, "https://example.com/" + name, "Join " + name);
        info.set_imagefull("https://img.example.com/" + name + ".png");
        return info;
    };
    const struct {
        const char* what;
        std::vector<EventInfo> newer;
    } cases[] = {
        {"reversed", {season("Autumn"), season("Summer"), season("Spring")}},
        {"one other", {season("Winter")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sendEvents({season("Spring"), season("Summer"), season("Autumn")});
        openEvents();
        advance(0.4f);
        sendEvents(c.newer);  // the events button pressed again, or the first answer late

        EXPECT_TRUE(engine::TouchInjector::tap(cell(2)->getButton()));
        // Longer than the tenth of a second that the panel waits for its signal.
        advance(0.2f);
        BannerFragment* banner = screen->getBannerPanel();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->getBannerUrl(), "https://img.example.com/Autumn.png");
        ASSERT_NE(banner->getButton(), nullptr);
        EXPECT_TRUE(banner->getButton()->isVisible());
        EXPECT_EQ(banner->getButton()->getTitleText(), "Join Autumn");
        // The link is followed as well, since the caption and the picture could be right while the
        // address came from another event.
        EXPECT_TRUE(engine::TouchInjector::tap(banner->getButton()));
        engine::ui::WebView* view = screen->getLayoutWebView()->getWebView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getUrl(), "https://example.com/Autumn");
    }
}

// The button can be tapped for every address; the check comes after the tap. For a refused one no
// web view is created and the layout stays hidden.
TEST_F(EventsScreenTest, ALinkEventOpensTheWebViewOnlyForHttpAndHttpsAddresses) {
    const struct {
        const char* params;
        bool opens;
    } cases[] = {{"https://example.com/spring", true},
                 {"http://example.com/spring", true},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        sendEvents({event("One", ACTION_OPEN_URL, c.params)});
        // A new screen for each pass, so a web view opened for an earlier address cannot be
        // mistaken for this one's.
        openEvents();
        advance(0.4f);
        EXPECT_TRUE(engine::TouchInjector::tap(screen->getBannerPanel()->getButton()));
        engine::ui::WebView* view = screen->getLayoutWebView()->getWebView();
        EXPECT_EQ(view != nullptr, c.opens);
        EXPECT_EQ(screen->getLayoutWebView()->isVisible(), c.opens);
        if (view != nullptr) {
            EXPECT_EQ(view->getUrl(), c.params);
        }
    }
}

// Sends no list, so leaving is shown to work on a screen without events.
TEST_F(EventsScreenTest, TheBackKeyAndTheBackButtonBothSlideTheLobbyInFromTheLeft) {
    for (bool useKey : {true, false}) {
        SCOPED_TRACE(useKey ? "back key" : "back button");
        openEvents();
        advance(0.4f);
        // Counted after the screen has opened, so the change that brought it in is not taken for
        // the one that leaves it.
        const size_t changes = sceneChanges().size();
        if (useKey) {
            engine::TouchInjector::backKey();
        } else {
            EXPECT_TRUE(engine::TouchInjector::tap(screen->getChildByTag(NewGameEventScene::kTagBackButton)));
        }
        // The frame in which the change asked for by the key or button is carried out.
        step();
        ASSERT_EQ(sceneChanges().size(), changes + 1);
        EXPECT_EQ(sceneChanges().back().transition.kind, Kind::SlideInFromLeft);
        EXPECT_FLOAT_EQ(sceneChanges().back().transition.duration, 0.3f);
        // Lets the 0.3 s slide finish before the lobby is looked for in the running scene.
        advance(0.3f);
        EXPECT_NE(engine::NodeQuery::findByType<NewMainScene>(director()->getRunningScene()), nullptr);
    }
}

// Covers two kinds of notification: a new list, which leaves the tabs and panel as they are, and
// an error, which still has to reach the handling shared by all scenes.
TEST_F(EventsScreenTest, ANewListWhileShownChangesNothingAndOtherCodesGetTheScreenBasesHandling) {
    sendEvents({event("Spring"), event("Summer")});
    openEvents();
    advance(0.4f);
    BannerFragment* banner = screen->getBannerPanel();

    sendEvents({event("Winter")});
    EXPECT_EQ(screen->getTabList()->getItems().size(), 2u);
    // The same object as before, so the panel was not rebuilt with equal content either.
    EXPECT_EQ(screen->getBannerPanel(), banner);
    EXPECT_EQ(cell(1)->getButton()->getTitleText(), "Summer");

    engine::BoxedString* text = engine::BoxedString::create("Event is over");
    // Sent through the controller and not to the screen directly, so this also shows that the open
    // screen is listening to it.
    NewEventController::getInstance()->notification(kNewNotify_ShowError, text);
    EXPECT_NE(dynamic_cast<NewDialogOK*>(screen->getChildByTag(SceneBase::kTagError)), nullptr);
}

TEST_F(EventsScreenTest, AnEmptyListGivesNoTabsAndNoBanner) {
    sendEvents({});
    openEvents();
    advance(0.4f);
    EXPECT_TRUE(screen->getTabList()->getItems().empty());
    // The focus moves to 0 after the transition even with no tabs. A current tab of 0 therefore
    // does not prove that a first tab or a banner exists.
    EXPECT_EQ(screen->getCurrentTab(), 0);
    EXPECT_EQ(screen->getBannerPanel(), nullptr);
}

}  // namespace
