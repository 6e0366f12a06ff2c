/*
 * Taps through the card, WAP and cash-out dialogs on a test screen and checks what they show, what
 * they send to the server and what they hand to a callback or the browser. A test first delivers a
 * package response with serverSendsShopData and then builds the dialog from shopData(), so the
 * response has to come before the dialog it fills. Sent cards, analytics events and browser calls
 * pile up over a whole test, which is why many checks compare with an earlier count. Sending a
 * card takes a lock that outlives its dialog, so a further card needs a verdict, a time-out or a
 * disconnect first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/NewPaymentController/PaymentCardInfo.h"
#include "Controller/NewPaymentController/PaymentCashOutInfo.h"
#include "engine/NodeQuery.h"
#include "engine/SceneDump.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "shop/DialogCashOut.h"
#include "shop/DialogTheCao.h"
#include "shop/DialogWap.h"
#include "shop/ShopTestBed.h"
#include "shop/UIExchangeRateItem.h"
#include "support/LogCapture.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/UIDropDownList.h"
#include "ui/UISpriteUrl.h"

namespace {

// Logs in before the test body runs, because a card goes out only while connected. A test that
// drops the connection has to call logIn() again before it expects another send.
class PaymentPanelsTest : public ShopTestBed {
protected:
    PaymentPanelsTest() { logIn(); }

    DialogTheCao* showCardDialog() { return show(DialogTheCao::create(shopData()->getPaymentCardInfo())); }
    DialogCashOut* showCashOutDialog() { return show(DialogCashOut::create(shopData()->getPaymentaCashOutInfo())); }
    // Looks the button up by its tag among the frame's children; the cast yields null if that
    // child is not a ControlButton.
    engine::ui::ControlButton* sendButton(PaymentPanelDialog* dialog) {
        return dynamic_cast<engine::ui::ControlButton*>(
            dialog->getFrame()->getChildByTag(PaymentPanelDialog::kTagSendButton));
    }
    // Runs a step after the tap so that callers can check the outcome on their next line.
    void press(engine::Node* button) {
        engine::TouchInjector::tap(button);
        step();
    }
    // Opens the drop-down list and taps its row.
    void choose(PaymentPanelDialog* dialog, size_t row) {
        press(dialog->getDropDownButton());
        // The list gets 0.3 seconds to open before its rows are looked up, and the same time again
        // after the pick.
        advance(0.3f);
        std::vector<NewUIGirdViewCell*> rows =
            engine::NodeQuery::findAllByType<NewUIGirdViewCell>(dialog->getDropDownList());
        // Rows count from 0, so choose(dialog, 1) takes the second. A failed ASSERT leaves this
        // helper but not the calling test, which then goes on without a new choice.
        ASSERT_LT(row, rows.size());
        press(rows[row]);
        advance(0.3f);
    }
    // Needs a dialog built from at least one package, since the drop-down button is null when
    // there is nothing to offer.
    static std::string caption(PaymentPanelDialog* dialog) {
        return labelText(dialog->getDropDownButton()->getChildByTag(PaymentPanelDialog::kTagCaption));
    }
    // Flattens each row into one string so that a whole list compares in a single check: the texts
    // "50.000 VND" and "45.000" plus a sprite become "50.000 VND | 45.000 | chip".
    static std::vector<std::string> rowTexts(engine::ui::ListView* list) {
        std::vector<std::string> texts;
        for (UIExchangeRateItem* row : engine::NodeQuery::findAllByType<UIExchangeRateItem>(list)) {
            std::string line;
            for (engine::ui::Text* text : engine::NodeQuery::findAllByType<engine::ui::Text>(row)) {
                line += (line.empty() ? "" : " | ") + text->getString();
            }
            // Any sprite inside the row counts as the chip icon; its image is not looked at.
            if (engine::NodeQuery::findByType<engine::Sprite>(row) != nullptr) line += " | chip";
            texts.push_back(line);
        }
        return texts;
    }
    // Tells the arrow from other sprites by its frame name and looks at direct children only, so
    // an arrow nested deeper would not be found.
    static bool hasArrow(engine::ui::ControlButton* button) {
        for (engine::Node* child : button->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite != nullptr && sprite->getSpriteFrameName() == "report_dropdownButton_arrow.png") return true;
        }
        return false;
    }
};

// Follows one choice through the dialog: the second network is picked in the list, and its name
// and number must turn up in the caption, the request and the analytics event.
TEST_F(PaymentPanelsTest, TheCardDialogOffersItsNetworksAndSendsTheChosenOneWithTheCard) {
    GetPackageInfoResponse response;
    *response.add_packageinfo() = packageInfo("v1", CARD, "50.000", 45000, 0, VTT);
    *response.add_packageinfo() = packageInfo("m1", CARD, "20.000", 18000, 10, VMS);
    serverSendsShopData(response);
    DialogTheCao* dialog = showCardDialog();

    EXPECT_EQ(caption(dialog), "Thẻ cào Viettel");
    EXPECT_TRUE(hasArrow(dialog->getDropDownButton()));
    EXPECT_TRUE(dialog->getDropDownButton()->isEnabled());
    // Two packages were delivered but one row is expected, as the price list holds the packages of
    // the first network. The exchange price 45000 is shown grouped as "45.000".
    EXPECT_EQ(rowTexts(dialog->getPriceList()), std::vector<std::string>{"50.000 VND | 45.000 | chip"});
    EXPECT_EQ(dialog->getCodeBox()->getMaxLength(), 25);

    press(dialog->getDropDownButton());
    advance(0.3f);
    std::vector<NewUIGirdViewCell*> rows =
        engine::NodeQuery::findAllByType<NewUIGirdViewCell>(dialog->getDropDownList());
    ASSERT_EQ(rows.size(), 2u);
    // The labels are gathered per row to show that the promotion badge depends on the network: v1
    // has promotion 0 and gets just its name, m1 has 10 and gets "+10%" as well.
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(rows[0]))
        first.push_back(label->getString());
    for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(rows[1]))
        second.push_back(label->getString());
    EXPECT_EQ(first, std::vector<std::string>{"Thẻ cào Viettel"});
    EXPECT_EQ(second, (std::vector<std::string>{"Thẻ cào Mobi", "+10%"}));
    press(rows[1]);
    advance(0.3f);
    EXPECT_EQ(caption(dialog), "Thẻ cào Mobi");
    EXPECT_EQ(rowTexts(dialog->getPriceList()).size(), 1u) << "the price list keeps the first network";

    dialog->getCodeBox()->setText("CODE-1");
    dialog->getSerialBox()->setText("SERIAL-1");
    // Counts the calls of callbackNap, which must run once for the one card sent.
    int topUps = 0;
    dialog->callbackNap = [&topUps] { ++topUps; };
    press(sendButton(dialog));
    const std::vector<PaymentMessage> sent = sentVerifications();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].verifypurchaserequest().code(), "CODE-1");
    EXPECT_EQ(sent[0].verifypurchaserequest().serial(), "SERIAL-1");
    // The network sent is the picked one, VMS, although the price list still shows the VTT
    // package.
    EXPECT_EQ(sent[0].verifypurchaserequest().telco(), VMS);
    EXPECT_EQ(topUps, 1);
    EXPECT_EQ(analytics().back(), (std::pair<std::string, std::string>{"Purchase Card", "Thẻ cào Mobi"}));
    EXPECT_EQ(dialog->getCodeBox()->getText(), "CODE-1") << "the boxes keep their texts";
}

TEST_F(PaymentPanelsTest, ADoubleTapSendsTheCardOnceAndNoNetworkSendsNothing) {
    // With a single network there is nothing to choose: it is preselected, the arrow is missing
    // and the button is disabled.
    GetPackageInfoResponse bitOnly;
    *bitOnly.add_packageinfo() = packageInfo("b1", CARD, "10.000", 9000, 0, BIT);
    serverSendsShopData(bitOnly);
    DialogTheCao* dialog = showCardDialog();
    EXPECT_EQ(caption(dialog), "Thẻ cào Bit");
    EXPECT_FALSE(hasArrow(dialog->getDropDownButton()));
    EXPECT_FALSE(dialog->getDropDownButton()->isEnabled());

    press(sendButton(dialog));
    // The second press comes while the first card is still being checked, so the count stays at 1.
    press(sendButton(dialog));
    ASSERT_EQ(sentVerifications().size(), 1u);
    EXPECT_EQ(sentVerifications()[0].verifypurchaserequest().telco(), BIT);
    EXPECT_EQ(sentVerifications()[0].verifypurchaserequest().code(), "") << "empty boxes go as typed";
    EXPECT_EQ(analytics().back().second, "") << "nothing was picked from the list";
    advance(2.1f);
    press(sendButton(dialog));
    EXPECT_EQ(sentVerifications().size(), 1u) << "the operator's check may take longer than two seconds";
    // Together with the 2.1 seconds above this makes kCardCheckSeconds + 0.1, just past the
    // time-out.
    advance(DialogTheCao::kCardCheckSeconds - 2.0f);
    press(sendButton(dialog));
    EXPECT_EQ(sentVerifications().size(), 2u) << "the check's time-out frees the button";
    // Two cards went out, so two verdicts are delivered. A check left pending could still hold the
    // lock and spoil the isSending() check on the next dialog.
    PaymentMessage refused;
    refused.set_command(VERIFY_PURCHASED);
    refused.mutable_verifypurchaseresponse()->set_issuccess(false);
    serverSends(PAYMENT_CMD, refused);
    serverSends(PAYMENT_CMD, refused);  // the first card's verdict, then the second's

    // An empty response leaves the dialog without a network, so there is no drop-down button and a
    // press has nothing to send.
    serverSendsShopData(GetPackageInfoResponse());
    DialogTheCao* none = showCardDialog();
    EXPECT_EQ(none->getDropDownButton(), nullptr);
    press(sendButton(none));
    EXPECT_EQ(sentVerifications().size(), 2u);
    EXPECT_FALSE(none->isSending()) << "a press that sends nothing locks nothing";
}

// Runs the same round for each way a pending check can end: a second press is swallowed before the
// end, and a press after it goes out.
TEST_F(PaymentPanelsTest, TheCardsVerdictOrALostConnectionLetsTheNextCardGoAtOnce) {
    GetPackageInfoResponse response;
    *response.add_packageinfo() = packageInfo("v1", CARD, "50.000", 45000, 0, VTT);
    serverSendsShopData(response);
    auto verdict = [this](bool accepted) {
        PaymentMessage answer;
        answer.set_command(VERIFY_PURCHASED);
        answer.mutable_verifypurchaseresponse()->set_issuccess(accepted);
        serverSends(PAYMENT_CMD, answer);
    };
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"refused", [&] { verdict(false); }},
        {"verified", [&] { verdict(true); }},
        {"lost connection",
         [this] {
             // The disconnect ends the pending check; the new login is needed because the round
             // then expects a second card to go out.
             client.host().deliverDisconnected();
             step();
             logIn();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogTheCao* dialog = showCardDialog();
        // Earlier rounds have left their cards in the list, two per round, so the third case
        // starts from 4.
        const size_t before = sentVerifications().size();
        // The send button's own handler: the notices the screen shows cover the button.
        dialog->eventNapBtn();
        dialog->eventNapBtn();
        EXPECT_EQ(sentVerifications().size(), before + 1);
        c.end();
        dialog->eventNapBtn();
        EXPECT_EQ(sentVerifications().size(), before + 2) << "the corrected card goes at once";
        verdict(false);  // the corrected card's: the lock is the player's, not the dialog's
        dialog->removeFromParent();
    }

    // This time no login follows, so the press happens offline.
    client.host().deliverDisconnected();
    step();
    DialogTheCao* offline = showCardDialog();
    offline->eventNapBtn();
    EXPECT_FALSE(offline->isSending()) << "offline nothing goes out, so nothing is locked";
}

TEST_F(PaymentPanelsTest, TheCardCodeAndSerialNeverReachTheLog) {
    GetPackageInfoResponse response;
    *response.add_packageinfo() = packageInfo("v1", CARD, "50.000", 45000, 0, VTT);
    serverSendsShopData(response);
    DialogTheCao* dialog = showCardDialog();
    // Capturing starts before the first text is entered, so both the input and the send fall under
    // the checks below.
    LogCapture log;
    // The code is typed on the keyboard and the serial is set directly, which covers both ways a
    // text can get into a box.
    dialog->getCodeBox()->openKeyboard();
    dialog->getCodeBox()->typeText("7731 0042");
    dialog->getCodeBox()->pressReturn();
    dialog->getSerialBox()->setText("SER99812");
    press(sendButton(dialog));
    // Without a card really sent, the log checks below would prove nothing about sending.
    ASSERT_EQ(sentVerifications().size(), 1u);
    EXPECT_FALSE(log.anyContains("7731 0042"));
    EXPECT_FALSE(log.anyContains("SER99812"));

    const std::string dump = engine::SceneDump::dump(dialog);
    EXPECT_EQ(dump.find("7731 0042"), std::string::npos);
    EXPECT_EQ(dump.find("SER99812"), std::string::npos);
    // "7731 0042" has nine characters with its space, hence nine asterisks. The serial has eight,
    // so this match can only come from the code.
    EXPECT_NE(dump.find("text=\"*********\""), std::string::npos) << "one asterisk per character";
    EXPECT_EQ(dialog->getCodeBox()->getDisplayedText(), "7731 0042") << "the player still sees the code";
}

TEST_F(PaymentPanelsTest, TheWingTopUpOpensOnlyAWebLinkWithoutItsPlaceholders) {
    struct Case {
        const char* link;
        const char* opened;  // null: not opened
    };
    // Both http and https links open, while another scheme or an empty link does not. Each "%s" is
    // cut out and nothing closes the gap, so "/%s/wing?u=%s" ends up as "//wing?u=".
    const Case cases[] = {
        {"https://pay.example.com/wing?u=%s", "https://pay.example.com/wing?u="},
        {"https://pay.example.com/%s/wing?u=%s", "https://pay.example.com//wing?u="},
        {"http://pay.example.com/wing", "http://pay.example.com/wing"},
        {"javascript:alert(1)", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        GetPackageInfoResponse response;
        response.set_url(c.link);
        serverSendsShopData(response);
        DialogWap* dialog = show(DialogWap::create(shopData()->getPaymentCardInfo()));
        const size_t before = client.host().channelMessages("openBrowser").size();
        const size_t events = analytics().size();
        press(sendButton(dialog));
        const std::vector<host::ChannelMessage> opened = client.host().channelMessages("openBrowser");
        if (c.opened != nullptr) {
            ASSERT_EQ(opened.size(), before + 1) << c.link;
            EXPECT_EQ(opened.back().params().text("url"), c.opened);
        } else {
            EXPECT_EQ(opened.size(), before) << c.link;
        }
        // The press is recorded even when no link opens, and its label is empty because this
        // dialog has no network to name.
        ASSERT_EQ(analytics().size(), events + 1);
        EXPECT_EQ(analytics().back(), (std::pair<std::string, std::string>{"Purchase Card", ""}));
        dialog->removeFromParent();
    }
    EXPECT_TRUE(sentVerifications().empty());
}

TEST_F(PaymentPanelsTest, TheWingPriceListTakesAThirdOfTheWidthAndTheBannerTheRightHalf) {
    GetPackageInfoResponse response;
    *response.add_packageinfo() = packageInfo("w1", WAP, "5 $", 120000);
    serverSendsShopData(response);
    DialogWap* dialog = show(DialogWap::create(shopData()->getPaymentCardInfo()));
    EXPECT_EQ(DialogWap::WIDTH_NODE, 320);
    EXPECT_EQ(dialog->getPriceList()->getContentSize().width, 320.0f);
    EXPECT_EQ(dialog->getPriceList()->getPositionX(), 256.0f);
    // The price appears as delivered, "5 $", without the " VND" that the card dialog adds.
    EXPECT_EQ(rowTexts(dialog->getPriceList()), std::vector<std::string>{"5 $ | 120.000 | chip"});
    ASSERT_NE(dialog->getBanner(), nullptr);
    EXPECT_EQ(dialog->getBanner()->getBoundingBox().size, engine::Size(kWidth / 2.0f, kFrameHeight));
    // A banner half the width wide and centred at three quarters reaches from the middle to the
    // right edge.
    EXPECT_EQ(dialog->getBanner()->getPositionX(), kWidth * 3.0f / 4.0f);
}

TEST_F(PaymentPanelsTest, ACashOutToAWingIdFromTheServerUsesItLockedAndFollowsTheChosenPackage) {
    GetPackageInfoResponse response;
    response.set_wingid("012");
    *response.add_packageinfo() = packageInfo("o1", CASH_OUT, "100.000", 5);
    *response.add_packageinfo() = packageInfo("o2", CASH_OUT, "200.000", 10, 15);
    serverSendsShopData(response);
    DialogCashOut* dialog = showCashOutDialog();
    EXPECT_EQ(dialog->getAccountBox()->getText(), "012");
    EXPECT_FALSE(dialog->getAccountBox()->isTouchEnabled());
    // The account is masked in the scene dump like a card code: "012" gives three asterisks.
    EXPECT_NE(engine::SceneDump::dump(dialog->getAccountBox()).find("text=\"***\""), std::string::npos);
    // The dollar amount follows the chosen package, 5 for o1 and 10 for o2, so the player cannot
    // edit it.
    EXPECT_FALSE(dialog->getDollarBox()->isTouchEnabled());
    EXPECT_EQ(dialog->getDollarBox()->getText(), "5");
    EXPECT_EQ(caption(dialog), "100.000");
    EXPECT_EQ(rowTexts(dialog->getPriceList()), (std::vector<std::string>{"100.000 | 5", "200.000 | 10"}))
        << "plain rows, no chip icon";

    choose(dialog, 1);
    EXPECT_EQ(caption(dialog), "200.000");
    EXPECT_EQ(dialog->getDollarBox()->getText(), "10");
    std::vector<std::vector<std::string>> handed;
    dialog->setOnCashOut([&handed](std::string account, std::string amount, std::string id) {
        handed.push_back({account, amount, id});
    });
    press(sendButton(dialog));
    // The amount handed on is the package's price text "200.000", not the 10 from the dollar box;
    // the id tells the shop which package was meant.
    EXPECT_EQ(handed, (std::vector<std::vector<std::string>>{{"012", "200.000", "o2"}}));
    EXPECT_TRUE(sentVerifications().empty()) << "the shop confirms before anything is sent";
}

TEST_F(PaymentPanelsTest, ACashOutWithoutAWingIdTakesTheTypedAccountAndWithoutPackagesHandsNothingOn) {
    GetPackageInfoResponse response;
    *response.add_packageinfo() = packageInfo("o1", CASH_OUT, "100.000", 5);
    serverSendsShopData(response);
    DialogCashOut* dialog = showCashOutDialog();
    EXPECT_TRUE(dialog->getAccountBox()->isTouchEnabled());
    EXPECT_FALSE(dialog->getDropDownButton()->isEnabled()) << "one package: nothing to choose";
    std::vector<std::string> accounts;
    dialog->setOnCashOut([&accounts](std::string account, std::string, std::string) { accounts.push_back(account); });
    press(sendButton(dialog));
    // An account box left blank is handed on as an empty string; the dialog does not hold the
    // request back.
    EXPECT_EQ(accounts, std::vector<std::string>{""});

    serverSendsShopData(GetPackageInfoResponse());
    DialogCashOut* empty = showCashOutDialog();
    EXPECT_EQ(empty->getDropDownButton(), nullptr);
    EXPECT_EQ(empty->getDollarBox()->getText(), "");
    // Adds to the same vector as the first dialog, so a size that stays at 1 shows that the dialog
    // without packages called nothing.
    empty->setOnCashOut([&accounts](std::string account, std::string, std::string) { accounts.push_back(account); });
    press(sendButton(empty));
    EXPECT_EQ(accounts.size(), 1u);
}

}  // namespace
