/*
 * Tests how a scene deals with the Facebook plug-in, local notifications, purchase receipts, the
 * web view and the stored scale factors. The tests drive the scene or the test host and then
 * compare what the shared plug-in, the host or the sent messages recorded. A receipt takes the
 * longest path: a channel message from the host, an entry in the pending store, a verification
 * request, and a server answer that removes the entry. Requests add up over a test, so a log-in
 * that sends them again shows as a higher count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Controller/NewPaymentController/PendingReceipts.h"
#include "engine/ui/WebView.h"
#include "payment.pb.h"
#include "scenes/SceneTestBed.h"
#include "scenes/SessionOwner.h"
#include "support/LogCapture.h"
#include "ui/LayoutWebView.h"

namespace {

using Call = social::FacebookPlugin::Call;

class PlatformHooksTest : public SceneTestBed {
protected:
    // Keeps just the argument lists, in call order, so one comparison checks the number of calls,
    // their order and their arguments. A name that was not called gives an empty list.
    static std::vector<std::vector<std::string>> callsNamed(const std::string& name) {
        std::vector<std::vector<std::string>> arguments;
        for (const Call& call : social::FacebookPlugin::shared().callsNamed(name)) arguments.push_back(call.arguments);
        return arguments;
    }

    // Steps once after the delivery, so the checks that follow see the state one frame later.
    void hostHandsOverReceipt(const std::string& receipt) {
        client.host().deliverChannelMessage("receivetransaction",
                                            host::ChannelParams().add(SessionOwner::kReceiptKey, receipt));
        step();
    }
    // Tests both the message type and the payment command, so other payment traffic is not
    // counted. The list covers what the client's record of sent messages holds: after two receipts
    // and a second log-in, the repeated requests are at places 2 and 3.
    std::vector<VerifyPurchaseRequest> verifications() const {
        std::vector<VerifyPurchaseRequest> requests;
        for (const DravoMessage& sent : client.sent().envelopes()) {
            if (sent.msgtype() == PAYMENT_CMD && sent.paymentmsg().command() == VERIFY_PURCHASED) {
                requests.push_back(sent.paymentmsg().verifypurchaserequest());
            }
        }
        return requests;
    }
    using Receipts = std::vector<std::string>;
    // Reduces the entries to their receipt texts in the store's order; the answer checks depend on
    // that order.
    static Receipts storedReceipts() {
        Receipts receipts;
        for (const PendingReceipts::Entry& entry : PendingReceipts::all()) receipts.push_back(entry.receipt);
        return receipts;
    }
    // Reads the file from disk instead of asking the settings object, so a test sees the text as
    // it was really written.
    std::string settingsFile() const {
        std::ifstream file(folder.path() + "settings.xml");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The answer carries a result but no receipt, so the client has to match it to a waiting
    // receipt by order.
    void serverAnswersVerification(bool accepted) {
        PaymentMessage answer;
        answer.set_command(VERIFY_PURCHASED);
        answer.mutable_verifypurchaseresponse()->set_issuccess(accepted);
        serverSends(PAYMENT_CMD, answer);
    }
};

TEST_F(PlatformHooksTest, TheFacebookButtonAsksForTheProfileOfALoggedInUserAndLogsInOtherwise) {
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    screen->onLoginClick();
    EXPECT_EQ(callsNamed("login").size(), 1u);
    EXPECT_TRUE(callsNamed("api").empty());

    facebook.setLoggedIn(true, "fb-1");
    // Drops the login call of the first click; otherwise the check for no login below would count
    // it.
    facebook.clearCalls();
    screen->onLoginClick();
    EXPECT_TRUE(callsNamed("login").empty());
    EXPECT_EQ(callsNamed("api"), (std::vector<std::vector<std::string>>{
                                     {"/me", "GET", "fields=id,name,email,first_name,last_name,gender", "me"}}));
}

TEST_F(PlatformHooksTest, SharingALinkFallsBackToTheDefaultTextsOnlyWithoutATitle) {
    // Has to be stored before the first share, which takes its picture from this setting.
    engine::Settings::getInstance()->setString(SceneBase::kFacebookShareImageKey, "https://example.com/share.png");
    // An empty title replaces the title, the text and the picture together, so "ignored" and
    // "ignored.png" are not shared; only the link is kept. With the title "Come" the caller's own
    // text and picture go through. "x" and "y" reach the plug-in in neither case.
    screen->onDialogLink("https://example.com/game", "", "x", "y", "ignored", "ignored.png");
    screen->onDialogLink("https://example.com/table", "Come", "x", "y", "Join me", "https://example.com/t.png");
    EXPECT_EQ(callsNamed("shareLink"),
              (std::vector<std::vector<std::string>>{
                  {"https://example.com/game", "Mavru",
                   "Mavru là trò chơi đánh bài trực tuyến và cài đặt hoàn toàn MIỄN PHÍ trên thiết bị di động.",
                   "https://example.com/share.png"},
                  {"https://example.com/table", "Come", "Join me", "https://example.com/t.png"}}));

    engine::Settings::getInstance()->setString(SceneBase::kFacebookInviteLinkKey, "https://example.com/app");
    engine::Settings::getInstance()->setString(SceneBase::kFacebookInviteImageKey, "https://example.com/i.png");
    screen->onInviteFriends();
    EXPECT_EQ(callsNamed("inviteFriends"),
              (std::vector<std::vector<std::string>>{{"https://example.com/app", "https://example.com/i.png"}}));
    // One invite leads to two plug-in calls, the invite itself and a request for the friends.
    EXPECT_EQ(callsNamed("api"), (std::vector<std::vector<std::string>>{{"me/friends", "GET", "me/friends"}}));
}

TEST_F(PlatformHooksTest, LocalNotificationsUseTheirTagsAndTheCancelTakesOnlyTheLogInReminders) {
    // Gives no tag, so the notification is expected under the default id 2; the next one passes 4
    // itself.
    screen->pushLocalNotification("come back", 3600);
    screen->pushLocalNotification("your reward", 86400, 4);
    screen->cancelPushLocalNotification();

    const std::vector<TestHost::Notification> shown = client.host().shownNotifications();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].message, "come back");
    EXPECT_EQ(shown[0].delaySeconds, 3600);
    EXPECT_EQ(shown[0].id, 2);
    EXPECT_EQ(shown[1].id, 4);
    // The cancel names 4 and 5 although nothing was pushed under 5 here, and leaves the
    // notification with id 2 alone.
    EXPECT_EQ(client.host().cancelledNotifications(), (std::vector<int>{4, 5}));
}

TEST_F(PlatformHooksTest, APurchaseReceiptIsKeptProtectedAndVerifiedUntilTheServerAnswers) {
    logIn();
    // Must exist before the receipts arrive, or log lines written while they are handled would
    // escape the checks below.
    LogCapture log;
    hostHandsOverReceipt("R-1");
    hostHandsOverReceipt("R-2");

    const std::vector<VerifyPurchaseRequest> sent = verifications();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type(), INAPP_CONSUMABLE);
    EXPECT_EQ(sent[0].username(), "Lan");
    EXPECT_EQ(sent[0].code(), "R-1");
    EXPECT_EQ(sent[0].version(), "1.0.0");
    EXPECT_EQ(sent[1].code(), "R-2");
    EXPECT_EQ(storedReceipts(), (Receipts{"R-1", "R-2"})) << "a second receipt keeps the first";
    EXPECT_EQ(settingsFile().find("R-2"), std::string::npos) << "receipts stay out of the plain settings";
    EXPECT_FALSE(log.anyContains("R-1"));
    EXPECT_FALSE(log.anyContains("R-2"));

    // Nothing has been answered yet, so this log-in sends both receipts again: 2 + 2 = 4 requests,
    // in the order they were stored.
    logIn();
    step();
    ASSERT_EQ(verifications().size(), 4u) << "receipts still waiting go again after the next log-in";
    EXPECT_EQ(verifications()[2].code(), "R-1");
    EXPECT_EQ(verifications()[3].code(), "R-2");

    // A refusal ends the wait just as an acceptance does. The first answer takes R-1, the oldest
    // entry, and the second takes R-2.
    serverAnswersVerification(false);
    EXPECT_EQ(storedReceipts(), Receipts{"R-2"});
    serverAnswersVerification(true);
    EXPECT_EQ(storedReceipts(), Receipts{});
    // The store is empty by now, so a third log-in leaves the count at 4.
    logIn();
    step();
    EXPECT_EQ(verifications().size(), 4u) << "an answered receipt is not sent again";
}

TEST_F(PlatformHooksTest, AReceiptMessageWithoutAMapDoesNothingAndOneWithoutTheEntryVerifiesAnEmptyReceipt) {
    logIn();
    // The parameters are a bare string instead of a map, so the message is dropped before anything
    // is stored or sent.
    client.host().deliverChannelJson(R"({"calling_method_name":"receivetransaction","calling_method_params":"R-9"})");
    step();
    EXPECT_TRUE(verifications().empty());
    EXPECT_EQ(storedReceipts(), Receipts{});

    // Here the parameters are a map, only without the receipt's key. The request still goes out,
    // with an empty code.
    client.host().deliverChannelMessage("receivetransaction", host::ChannelParams().add("other", "x"));
    step();
    ASSERT_EQ(verifications().size(), 1u);
    EXPECT_EQ(verifications()[0].code(), "");
}

TEST_F(PlatformHooksTest, TheWebViewOpensOnlyWebPages) {
    LayoutWebView* web = screen->getLayoutWebView();
    // A refused address must leave no trace: the layout stays hidden and the inner view is not
    // even created.
    screen->visibleWebView("javascript:alert(1)");
    EXPECT_FALSE(web->isVisible());
    EXPECT_EQ(web->getWebView(), nullptr);

    screen->visibleWebView("https://example.com/events");
    EXPECT_TRUE(web->isVisible());
    ASSERT_NE(web->getWebView(), nullptr);
    EXPECT_EQ(web->getWebView()->getUrl(), "https://example.com/events");

    screen->inviWebView();
    EXPECT_FALSE(web->isVisible());
}

TEST_F(PlatformHooksTest, ScaleFactorsAreThoseStoredAtStartUp) {
    // Two different values, so mixing up the two axes would fail the test.
    Utility::sharedUtility()->setScaleX(1.25f);
    Utility::sharedUtility()->setScaleY(0.75f);
    EXPECT_FLOAT_EQ(screen->getScreenScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(screen->getScreenScaleY(), 0.75f);
}

}  // namespace
