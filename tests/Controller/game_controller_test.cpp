/*
 * Drives the game controller through a harness that plays the host and the server, and checks what
 * it sends and which notifications it posts. Messages delivered to the harness take effect on a
 * later frame, so a test delivers, steps, and only then looks at the result. Frame time is an
 * input as well: it feeds the ping timer and restarts the lobby music. Most tests compare three
 * things: the sent messages, the codes the spy recorded, and the state left in the controllers.
 */
#include <gtest/gtest.h>

#include "Controller/InfoMessageObj.h"
#include "Controller/LanguageObj.h"
#include "Controller/LoginFixtures.h"
#include "Controller/NewGameController/TabFreeCoinModel.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewPaymentController/UpdateMoneyModel.h"
#include "Controller/NotificationCodes.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "support/HexBytes.h"
#include "support/LanguageTables.h"

using namespace login_fixtures;

namespace {

// The client harness and the spy are members, so they are built before SetUp runs, in the order in
// which they are declared.
class GameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Table 2 selects the third text of texts(vietnamese, khmer, english), which is why the
        // tests expect the English strings.
        LanguageTables::useShipped(2);
        giveClientInfo();
    }

    NewGameController* game() { return NewGameController::getInstance(); }

    // Runs a single frame of a chosen length, so a test can jump the ping timer by seconds instead
    // of stepping hundreds of normal frames.
    void frame(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }

    // Counts over everything the harness has recorded, not since the last call, so expected values
    // grow through a test unless the record is cleared.
    size_t pingsSent() const {
        size_t pings = 0;
        for (int type : client.sent().types()) pings += type == PING_CMD ? 1 : 0;
        return pings;
    }

    // Leaves a logged-in player with 5000000000 free and 120 paid money, the balances the money
    // tests start from.
    void logIn() {
        client.connect();
        serverSends(client, loginAnswer(0));
    }

    // The condition adds 0 or 1 for each message. The total covers all sessions since the last
    // clear, which lets a test see a repeated send after a reconnect.
    size_t adsSent() {
        size_t count = 0;
        for (const DravoMessage& sent : client.host().sentMessages())
            count += sent.has_freecoinmsg() && sent.freecoinmsg().command() == VIDEO_ADS;
        return count;
    }

    // The envelope is only handed over by the delivery; the step gives the controllers the frame
    // in which they handle it.
    void serverSendsSystem(const SystemMessage& message) {
        client.host().deliverEnvelope(ServerMessages::envelope(SYSTEM_CMD, message));
        client.step();
    }

    void serverSendsFreeCoin(const FreeCoinMessage& message) {
        client.host().deliverEnvelope(ServerMessages::envelope(FREE_COIN_CMD, message));
        client.step();
    }

    // Builds a list answer whose number of statuses decides how many tabs the controller makes.
    // Zero is allowed and gives a list with no tabs.
    static FreeCoinMessage freeCoinList(int statuses) {
        FreeCoinMessage message;
        message.set_command(GET_LIST_FREE_MONEY_INFO);
        GetListFreeMoneyInfoRespone* list = message.mutable_getlistfreemoneyresponse();
        // Statuses alternate, so three of them are true, false, true. Since the tab test expects
        // every tab to be shown, it also proves that a false status does not hide its tab.
        for (int i = 0; i < statuses; ++i) list->add_status(i % 2 == 0);
        list->set_maxvideoads(5);
        list->set_currentwatchedvideoads(1);
        list->set_timedelaywatchvideoads(30);
        return message;
    }

    // The money changes as the screens saw them while they were delivered (the payload goes with the
    // notification).
    struct SeenChange {
        // Holds the amount gained or lost, not the new balance: an update to a total of 500 with a
        // change of 200 is seen here as 200.
        long long gold;
        std::string dest;
        MoneyType type;
        bool showDialog;
    };
    // Must be called before the message is delivered, because the reaction runs while the
    // notification is being posted. Other codes are ignored. A payload of the wrong class makes
    // the assertion leave the lambda only, so nothing is stored and the size check in the test
    // fails too.
    void watchMoneyChanges() {
        spy->setReaction([this](NotificationSpy&, int code, engine::Ref* payload) {
            if (code != kNewNotify_DialogUpdateMoney) return;
            auto* change = dynamic_cast<UpdateMoneyModel*>(payload);
            ASSERT_NE(change, nullptr);
            seenChanges.push_back(
                {change->getGold(), change->getDest(), change->getMoneyType(), change->getIsShowDialog()});
        });
    }

    ClientHarness client;
    NotificationSpy::Holder spy = spyOn(NewGameController::getInstance());
    std::vector<SeenChange> seenChanges;
};

// Covers three properties of the timer: the limit is strict, a long frame gives one ping rather
// than several, and the sum restarts at zero.
TEST_F(GameControllerTest, APingGoesOutOnceTheFrameTimesExceedTenSeconds) {
    client.connect();
    // One frame longer than the interval: exactly one ping, and the sum starts again.
    frame(25.0f);
    ASSERT_EQ(pingsSent(), 1u);
    EXPECT_EQ(client.host().frames().back().frame, HexBytes::parse("02 08 04"));

    // The sum starts from 0 here. Had the controller kept the 15 s left over from the 25 s frame,
    // the 4 s frame would already have sent a second ping.
    frame(4.0f);
    frame(6.0f);
    EXPECT_EQ(pingsSent(), 1u) << "10.0 s exactly is not more than 10 s";
    frame(0.001f);
    EXPECT_EQ(pingsSent(), 2u);

    // At 60 frames a second the ping comes on the first frame whose single-precision sum passes 10.
    float sum = 0.0f;
    // Repeats the additions in float, starting from 0 as the controller does after its last ping.
    // The frame length is not exact in binary, so a frame number worked out by division could be
    // off by one.
    int expectedFrame = 0;
    while (sum <= 10.0f) {
        sum += FrameStepper::FRAME_SECONDS;
        ++expectedFrame;
    }
    // Stopping one frame short and then taking a single step pins the ping to that exact frame.
    client.step(expectedFrame - 1);
    EXPECT_EQ(pingsSent(), 2u);
    client.step();
    EXPECT_EQ(pingsSent(), 3u);
}

// The 25 s frame crosses the limit and restarts the sum although nothing can be sent. The 8 s then
// carry over into the connection. Since 8 + 2 is exactly 10 and not more, it is the frame time
// spent inside connect() that takes the sum over the limit.
TEST_F(GameControllerTest, PingsWhileDisconnectedAreDroppedAndTheSumRunsOn) {
    frame(25.0f);
    frame(8.0f);
    EXPECT_EQ(client.sent().size(), 0u);

    client.connect();
    // Wipes whatever connecting has sent, so the ping counted below can only come from the 2 s
    // frame.
    client.host().clear();
    frame(2.0f);
    EXPECT_EQ(pingsSent(), 1u) << "the first ping comes at the next crossing, not 10 s after connecting";
}

// The controller checks the music on each frame: it starts the track when none plays, leaves a
// playing one alone, and does nothing while the in-game flag is set.
TEST_F(GameControllerTest, TheLobbyMusicPlaysWhileNoTableShows) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    client.step();
    EXPECT_EQ(audio->currentMusic(), NewGameController::kBackgroundMusic);
    // The track is not looped by the engine, so playing it again after its end depends on the
    // controller's frame check.
    EXPECT_FALSE(audio->isMusicLooping());
    client.step(3);
    EXPECT_EQ(audio->countPlays(NewGameController::kBackgroundMusic), 1u);

    audio->finishBackgroundMusic();
    client.step();
    EXPECT_EQ(audio->countPlays(NewGameController::kBackgroundMusic), 2u);

    // Without this flag the first of the five steps below would start the stopped track again and
    // the count would become 3.
    game()->setIsInGame(true);
    audio->stopBackgroundMusic();
    client.step(5);
    EXPECT_EQ(audio->countPlays(NewGameController::kBackgroundMusic), 2u);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

// The total replaces the balance and the change is only reported. Paid money goes from 120 to 500,
// not to 120 + 200 = 320, while free money keeps its value.
TEST_F(GameControllerTest, AMoneyUpdateSetsThePlayersBalanceAndPostsTheChange) {
    logIn();
    watchMoneyChanges();
    SystemMessage chips = ServerMessages::moneyUpdate(PAID_MONEY, 500, 200);
    *chips.mutable_moneyresponse()->mutable_reason() = texts("nạp thẻ", "បញ្ចូលកាត", "card top-up");
    chips.mutable_moneyresponse()->set_isshowdialog(true);
    serverSendsSystem(chips);

    PlayerInfoObj* player = NewLoginController::getInstance()->getMyPlayerInfoObj();
    EXPECT_EQ(player->getPaidMoney(), 500);
    EXPECT_EQ(player->getFreeMoney(), 5000000000LL);
    EXPECT_EQ(player->getMoneyType(), PAID_MONEY);
    ASSERT_EQ(spy->codes(), std::vector<int>{kNewNotify_DialogUpdateMoney});
    ASSERT_EQ(seenChanges.size(), 1u);
    EXPECT_EQ(seenChanges[0].gold, 200);
    EXPECT_EQ(seenChanges[0].dest, "card top-up");
    EXPECT_EQ(seenChanges[0].type, PAID_MONEY);
    EXPECT_TRUE(seenChanges[0].showDialog);
}

// An update needs only its total. A missing type reads as free money, a missing change as 0, a
// missing reason as an empty text and a missing dialog flag as false.
TEST_F(GameControllerTest, AMoneyUpdateReadsAbsentFieldsAsAGoldUpdateWithoutPopUp) {
    logIn();
    struct UpdateCase {
        const char* name;
        SystemMessage message;
        long long gold;
        long long change;
    };
    SystemMessage onlyTotal;
    onlyTotal.set_command(UPDATE_MONEY);
    onlyTotal.mutable_moneyresponse()->set_totalmoney(9000000000LL);
    // Matches the starting balance: 5000000000 - 4999999999 = 1. The change does not fit in 32
    // bits, so a narrowed field anywhere on the way would show.
    SystemMessage loss = ServerMessages::moneyUpdate(FREE_MONEY, 1, -4999999999LL);
    const UpdateCase cases[] = {
        {"only the total", onlyTotal, 9000000000LL, 0},
        {"a loss", loss, 1, -4999999999LL},
    };
    watchMoneyChanges();
    for (const UpdateCase& c : cases) {
        // Clearing the spy empties its record but keeps the reaction set before the loop, so the
        // collected changes have to be emptied separately.
        spy->clear();
        seenChanges.clear();
        serverSendsSystem(c.message);
        PlayerInfoObj* player = NewLoginController::getInstance()->getMyPlayerInfoObj();
        EXPECT_EQ(player->getFreeMoney(), c.gold) << c.name;
        EXPECT_EQ(player->getPaidMoney(), 120) << c.name;
        ASSERT_EQ(spy->codes(), std::vector<int>{kNewNotify_DialogUpdateMoney}) << c.name;
        ASSERT_EQ(seenChanges.size(), 1u) << c.name;
        EXPECT_EQ(seenChanges[0].gold, c.change) << c.name;
        EXPECT_EQ(seenChanges[0].dest, "") << c.name;
        EXPECT_EQ(seenChanges[0].type, FREE_MONEY) << c.name;
        EXPECT_FALSE(seenChanges[0].showDialog) << c.name;
    }
}

// An absent total must not be read as 0, or the free balance would be wiped. The change of 700 is
// not applied in its place either.
TEST_F(GameControllerTest, AMoneyUpdateWithoutItsTotalLeavesTheBalanceAndPostsNothing) {
    logIn();
    SystemMessage noResponse;
    noResponse.set_command(UPDATE_MONEY);
    SystemMessage noTotal = ServerMessages::moneyUpdate(FREE_MONEY, 0, 700);
    noTotal.mutable_moneyresponse()->clear_totalmoney();
    for (const SystemMessage& message : {noResponse, noTotal}) {
        spy->clear();
        serverSendsSystem(message);
        PlayerInfoObj* player = NewLoginController::getInstance()->getMyPlayerInfoObj();
        EXPECT_EQ(player->getFreeMoney(), 5000000000LL) << message.ShortDebugString();
        EXPECT_EQ(player->getPaidMoney(), 120) << message.ShortDebugString();
        EXPECT_TRUE(spy->codes().empty()) << message.ShortDebugString();
    }
}

// Before a log-in there is no player object to hold the balance, so the update neither creates one
// nor posts a notification.
TEST_F(GameControllerTest, AMoneyUpdateBeforeAnyLogInIsDropped) {
    client.connect();
    serverSendsSystem(ServerMessages::moneyUpdate(PAID_MONEY, 500, 200));
    EXPECT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj(), nullptr);
    EXPECT_TRUE(spy->codes().empty());
}

// A notice is posted even when it carries no content, and its payload then reads as type 0 with an
// empty text. Maintenance and link messages are accepted without any notification.
TEST_F(GameControllerTest, AServerNoticeIsPostedAndMaintenanceAndLinksPostNothing) {
    client.connect();
    SystemMessage notice;
    notice.set_command(SERVER_MESSAGE);
    *notice.mutable_infomsg()->mutable_info() = texts("bảo trì", "ថែទាំ", "maintenance at 2:00");
    notice.mutable_infomsg()->set_type(2);
    SystemMessage bare;
    bare.set_command(SERVER_MESSAGE);
    std::vector<std::pair<int, std::string>> seen;
    // Copies the type and text out while the notification is delivered, so the checks below do not
    // depend on how long the payload lives.
    spy->setReaction([&seen](NotificationSpy&, int, engine::Ref* payload) {
        auto* info = dynamic_cast<InfoMessageObj*>(payload);
        ASSERT_NE(info, nullptr);
        seen.emplace_back(info->getServerMsgType(), info->getInfo()->getString());
    });
    serverSendsSystem(notice);
    serverSendsSystem(bare);

    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_ServerMessage, kNewNotify_ServerMessage}));
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{2, "maintenance at 2:00"}, {0, ""}}));

    spy->clear();
    SystemMessage maintenance;
    maintenance.set_command(SERVER_MAINTENANCE);
    maintenance.mutable_maintenanceinfo()->set_moduleid(6);
    maintenance.mutable_maintenanceinfo()->set_timeshutdown(300);
    SystemMessage link;
    link.set_command(LINK_MESSAGE);
    *link.mutable_linkmsg()->mutable_msg() = texts("xem", "មើល", "see");
    link.mutable_linkmsg()->set_link("https://example.com/news");
    serverSendsSystem(maintenance);
    serverSendsSystem(link);
    EXPECT_TRUE(spy->codes().empty());
}

TEST_F(GameControllerTest, TheFreeCoinListBuildsOneTabPerStatusAndReplacesTheLastOne) {
    client.connect();
    serverSendsFreeCoin(freeCoinList(3));
    ASSERT_EQ(spy->codes(), std::vector<int>{kNewNotify_FreeCoinTabs});
    // The notification carries no payload, so a listener has to fetch the tabs through
    // getListTabs().
    EXPECT_EQ(spy->received()[0].payload, nullptr);

    struct TabCase {
        int id;
        const char* title;
        TypeTabFreeCoin type;
    };
    // Id, title and type follow from the position in the status list. Only the first two positions
    // have a title.
    const TabCase expected[] = {{0, "Video Ads", kTabFreeCoin_Benefits},
                                {1, "GiftCode", kTabFreeCoin_GiftCode},
                                {2, "", kTabFreeCoin_NewPlayer}};
    // The vector is a copy but its elements are pointers to the controller's tabs, so they are
    // read only before the next list replaces those tabs.
    const std::vector<TabFreeCoinModel*> tabs = game()->getListTabs();
    ASSERT_EQ(tabs.size(), 3u);
    for (size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i]->getId(), expected[i].id);
        EXPECT_EQ(tabs[i]->getTitle(), expected[i].title);
        EXPECT_EQ(tabs[i]->getTypeTabFreeCoin(), expected[i].type);
        EXPECT_TRUE(tabs[i]->getShowTab());
        EXPECT_FALSE(tabs[i]->getNotify());
    }

    serverSendsFreeCoin(freeCoinList(1));
    ASSERT_EQ(game()->getListTabs().size(), 1u);
    EXPECT_EQ(game()->getListTabs()[0]->getTitle(), "Video Ads");

    // An empty list is still an answer: it removes the old tab and posts the code a third time.
    FreeCoinMessage noTabs = freeCoinList(0);
    serverSendsFreeCoin(noTabs);
    EXPECT_TRUE(game()->getListTabs().empty());
    EXPECT_EQ(spy->count(kNewNotify_FreeCoinTabs), 3u);

    // Shares the envelope type with the list but not the command, so it must leave the count at 3.
    FreeCoinMessage gift;
    gift.set_command(GIFT_CODE);
    serverSendsFreeCoin(gift);
    EXPECT_EQ(spy->count(kNewNotify_FreeCoinTabs), 3u);
}

TEST_F(GameControllerTest, FreeCoinRequestsTravelAsAndroidFreeCoinMessages) {
    logIn();
    game()->reqeustGetListFreeCoin();
    FreeCoinMessage sent = client.sent().last().freecoinmsg();
    EXPECT_EQ(client.sent().last().msgtype(), FREE_COIN_CMD);
    EXPECT_EQ(sent.command(), GET_LIST_FREE_MONEY_INFO);
    EXPECT_EQ(sent.ostype(), OSTYPE_ANDROID);
    EXPECT_EQ(sent.getlistfreemoneyrequest().version(), "2.3.4");

    // An empty code is not filtered out: the request goes out with its gift-code part present and
    // the code empty.
    game()->requestSendGiftCode("");
    sent = client.sent().last().freecoinmsg();
    EXPECT_EQ(sent.command(), GIFT_CODE);
    EXPECT_TRUE(sent.has_giftcoderequest());
    EXPECT_EQ(sent.giftcoderequest().code(), "");

    game()->requestVideoAdsCompleted();
    sent = client.sent().last().freecoinmsg();
    EXPECT_EQ(sent.command(), VIDEO_ADS);
    EXPECT_EQ(sent.ostype(), OSTYPE_ANDROID);
    // The ad report consists of the command and the system type alone, with neither of the other
    // two request parts filled in.
    EXPECT_FALSE(sent.has_giftcoderequest());
    EXPECT_FALSE(sent.has_getlistfreemoneyrequest());
}

// The log-out answer closes the socket, which reports no loss: the session's end frees the claim.
TEST_F(GameControllerTest, AnUnansweredGiftCodeLeavesTheNextAccountFreeToSendOneAtOnce) {
    logIn();
    // No answer to this code is ever delivered, so the claim is still open when the session ends.
    game()->requestSendGiftCode("LAN-CODE");
    serverSends(client, logoutAnswer());
    client.connect();
    serverSends(client, AcceptedLogIn(77).message());
    frame(1.0f);
    game()->requestSendGiftCode("MINH-CODE");
    // Gathers the codes of both sessions in sending order. A second code held back by the first
    // claim would be missing from the list.
    std::vector<std::string> codes;
    for (const DravoMessage& sent : client.host().sentMessages()) {
        if (sent.has_freecoinmsg() && sent.freecoinmsg().command() == GIFT_CODE)
            codes.push_back(sent.freecoinmsg().giftcoderequest().code());
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"LAN-CODE", "MINH-CODE"}));
}

// The app went away for an ad and the line was lost meanwhile: the server still hears of the ad,
// once, after the watcher's next accepted log-in, and never in another account's session.
TEST_F(GameControllerTest, AnAdCompletedWithoutALoggedInConnectionGoesOnceAfterTheWatchersNextLogIn) {
    // Names the moment at which the ad ends, relative to the connection that follows the loss.
    enum class Completed { BeforeTheReconnectConnects, BeforeItsLogIn, AfterIt };
    const struct {
        const char* name;
        Completed when;
        // The reconnect fails and another account logs in first.
        bool minhFirst;
    } cases[] = {
        {"before the reconnect connects", Completed::BeforeTheReconnectConnects, false},
        {"before its log-in", Completed::BeforeItsLogIn, false},
        {"after it (control)", Completed::AfterIt, false},
        {"the reconnect failed, Minh logs in first", Completed::BeforeTheReconnectConnects, true},
    };
    // All cases share one fixture, so each has to end disconnected and with an empty record for
    // the next to start equal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logIn();
        client.host().deliverDisconnected();  // the connected flag falls on the host's thread
        if (c.when == Completed::BeforeTheReconnectConnects) game()->requestVideoAdsCompleted();
        client.step();
        if (c.minhFirst) {
            client.host().deliverConnectionFailed();
            client.step();
            client.connect();
            // User 77 is a different account from the 4242 that logIn() uses, so the waiting ad
            // must stay behind.
            serverSends(client, AcceptedLogIn(77).message());
            frame(0.1f);
            EXPECT_EQ(adsSent(), 0u) << "not in Minh's session";
            // Ends the other account's session, so that the watcher can log in below.
            serverSends(client, logoutAnswer());
        }
        client.connect();
        if (c.when == Completed::BeforeItsLogIn) game()->requestVideoAdsCompleted();
        EXPECT_EQ(adsSent(), 0u) << "nothing goes out with no player";
        serverSends(client, loginAnswer(0));
        if (c.when == Completed::AfterIt) game()->requestVideoAdsCompleted();
        // Gives the controller a frame to send the waiting ad once the log-in has been accepted.
        frame(0.1f);
        EXPECT_EQ(adsSent(), 1u);
        client.host().deliverDisconnected();
        client.step();
        // Logs the same account in again without clearing the record: a count still at 1 shows
        // that the ad was forgotten once sent.
        logIn();
        EXPECT_EQ(adsSent(), 1u) << "once";
        client.host().deliverDisconnected();
        client.step();
        client.host().clear();
    }
}

// Both events wait for the same step and are handled in order of arrival. A failed connection ends
// the wait and shows an error, while a lost one posts just its own code.
TEST_F(GameControllerTest, ConnectionEventsPostTheConnectionNotices) {
    client.connect();
    client.host().deliverConnectionFailed();
    client.host().deliverDisconnected();
    client.step();
    ASSERT_EQ(spy->codes(), (std::vector<int>{kNewNotify_HideWaiting, kNewNotify_ShowError, kNewNotify_Disconnected}));
    EXPECT_EQ(spy->received()[1].text, "Could not connect to the server");
    EXPECT_EQ(spy->received()[2].text, "No network signal, press OK to log in again.");
}

}  // namespace
