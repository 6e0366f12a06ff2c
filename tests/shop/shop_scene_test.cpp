/*
 * Drives the shop screen with taps, faked server messages and a fake host, then checks what it
 * shows, what it sends and how long a purchase stays locked. A typical test opens the shop, lets
 * it slide in, delivers package data, presses a control and compares the recorded requests. The
 * payment dialog of the open tab sits under one shared tag, so tests look it up again after
 * anything that may rebuild it. The second fixture builds on the first and starts with card, gold
 * and cash-out tabs already on screen. The tests move time with advance and step, because the
 * slides and the purchase locks are both measured in it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/NewPlayerController/GameSettingObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/TextFormat.h"
#include "engine/NodeQuery.h"
#include "engine/Scale9Sprite.h"
#include "engine/SceneDump.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "games/NewGameBoardScene.h"
#include "shop/DialogBuyChips.h"
#include "shop/DialogCashOut.h"
#include "shop/DialogListPurchase.h"
#include "shop/DialogQrCode.h"
#include "shop/DialogTheCao.h"
#include "shop/DialogWap.h"
#include "shop/PackageTileDialog.h"
#include "shop/PaymentPanelDialog.h"
#include "shop/ShopScene.h"
#include "shop/ShopTestBed.h"
#include "support/LogCapture.h"
#include "support/TestGameBoardScene.h"
#include "ui/BaseDialog.h"
#include "ui/NewDialogOK.h"
#include "ui/NewDialogYesNo.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"

namespace {

// The tab test derives its expected layout from this width: the bar is stretched to 800 * 1.15 =
// 920, and the tabs share that equally.
constexpr float kTabBarPictureWidth = 800.0f;
constexpr float kTabBarPictureHeight = 70.0f;

// Holds the pictures, the log-in and the helpers that the shop tests share. Most helpers are
// static because they need just the node they are given; those that move time or read the host's
// records are not.
class ShopSceneTest : public ShopTestBed {
protected:
    // The pictures exist and the player is logged in before a test body runs, so a test can open
    // the shop straight away.
    ShopSceneTest() {
        frame("main_background.png", 1136.0f, 640.0f);
        frame("button_back.png", 80.0f, 60.0f);
        frame("button_back_tap.png", 80.0f, 60.0f);
        frame("tab_bar.png", kTabBarPictureWidth, kTabBarPictureHeight);
        frame("tab_bar_separatedLine.png", 4.0f, 60.0f);
        frame("shop_blur_ground.png", 200.0f, 61.0f);
        for (const char* network : {"mobifone", "viettel", "vinaphone"}) {
            // Three networks in two forms make six pictures of 150 by 50. They are written as
            // files into the folder, while the pictures above are registered as frames.
            for (const char* form : {"", "_selected"}) {
                folder.write(std::string("Shop/tab_") + network + form + ".png", ImageFixtures::png(150, 50));
            }
        }
        logIn();
    }

    // Waits 0.1 s longer than the slide-in, so that later taps meet a shop at rest. The result is
    // null when no shop hangs under the tag. The pointer is a plain one to a child of the screen,
    // so it must not be used once that shop has closed.
    ShopScene* openShop() {
        screen->eventShop();
        advance(ShopScene::kSlideSeconds + 0.1f);
        return dynamic_cast<ShopScene*>(screen->getChildByTag(SceneBase::kTagShop));
    }
    // The package name doubles as the text the player would send: a name of "NAP {username}" is
    // expected to reach the host as "NAP Lan". The price is fixed at 10.000, as the analytics
    // check relies on.
    static PackageInfo sms(const std::string& id, Telco telco, const std::string& name = "NAP") {
        PackageInfo info = packageInfo(id, SMS, "10.000", 10000, 0, telco);
        info.set_packagename(name);
        return info;
    }
    // Status flags by option: SMS, card, in-app, wap, cash-out, buy gold, MoMo.
    static GetPackageInfoResponse offering(std::initializer_list<PurchaseType> types) {
        // Tells whether a type was asked for. The order in which a test lists its types has no
        // effect on the answer.
        auto on = [&types](PurchaseType type) { return std::find(types.begin(), types.end(), type) != types.end(); };
        GetPackageInfoResponse response;
        // The flags carry no type, just their place, so the order of this list is part of the
        // message format. For offering({SMS, CARD}) the appended values are false, false, false,
        // false, true, true, false. Reordering the list would switch on other tabs than the tests
        // ask for.
        for (PurchaseType type : {INAPP_CONSUMABLE, BUY_CHIPS, WAP, CASH_OUT, CARD, SMS, MOMO}) {
            response.add_status(on(type));
        }
        return response;
    }
    // Reads the captions in the order the shop keeps its tabs, so one comparison checks which tabs
    // exist, their names and their order.
    static std::vector<std::string> tabCaptions(ShopScene* shop) {
        std::vector<std::string> captions;
        for (engine::ui::ControlButton* tab : shop->getTypeTabs()) {
            captions.push_back(labelText(tab->getChildByTag(ShopScene::kTagTabCaption)));
        }
        return captions;
    }
    static std::vector<int> tagsOf(const engine::RefVector<engine::ui::ControlButton>& tabs) {
        std::vector<int> tags;
        for (engine::ui::ControlButton* tab : tabs) tags.push_back(tab->getTag());
        return tags;
    }
    // The cast also tells which tab is open: the result is null when there is no payment dialog
    // and when the open one is of another kind. Tests use this to prove that one dialog replaced
    // another.
    template <class Dialog>
    static Dialog* paymentDialog(ShopScene* shop) {
        return dynamic_cast<Dialog*>(shop->getChildByTag(ShopScene::kTagPaymentDialog));
    }
    // Taps a button of a dialog of the newer frame (1 Yes, 2 No, 3 Ok) once it has slid in.
    void answer(engine::Node* dialog, int button) {
        advance(0.5f);
        for (engine::ui::Button* candidate : engine::NodeQuery::findAllByType<engine::ui::Button>(dialog)) {
            // Dialogs can hold buttons that are not shown, so the tag alone does not decide; the
            // button must be visible as well.
            if (candidate->getTag() == button && candidate->isVisible()) {
                engine::TouchInjector::tap(candidate);
                step();
                return;
            }
        }
        // Records a failure without stopping the test, so the checks after the call still run and
        // may fail as a consequence.
        ADD_FAILURE() << "no button " << button;
    }
    // The Yes of a dialog that another one covers (a tap would reach the covering one).
    void pressYesOf(engine::Node* dialog) {
        for (engine::ui::Button* candidate : engine::NodeQuery::findAllByType<engine::ui::Button>(dialog)) {
            if (candidate->getTag() == 1 && candidate->isVisible()) {
                // Hands the release event straight to the dialog's handler instead of going
                // through touch dispatch, which would pick the topmost dialog. The cast is
                // unchecked, so the node passed in has to be a BaseDialog.
                static_cast<BaseDialog*>(dialog)->touchEvent(candidate, engine::ui::Widget::TouchEventType::Ended);
                step();
                return;
            }
        }
        ADD_FAILURE() << "no Yes button";
    }
    // Compares whole strings, so the expected text has to include all the filled-in values. It
    // looks at Text nodes and not at Label nodes; the subscriber note in the SMS list is a Label
    // and is searched separately.
    static bool dialogSays(engine::Node* dialog, const std::string& expected) {
        for (engine::ui::Text* text : engine::NodeQuery::findAllByType<engine::ui::Text>(dialog)) {
            if (text->getString() == expected) return true;
        }
        return false;
    }
    // Returns the matching commands since the host's record began, oldest first. Tests read first
    // as the package ID and second as the message text. The list grows over a test, so a press
    // that must send nothing is checked by an unchanged size.
    std::vector<TestHost::Command> smsCommands() {
        std::vector<TestHost::Command> sent;
        for (const TestHost::Command& command : client.host().commands()) {
            if (command.command == 4) sent.push_back(command);
        }
        return sent;
    }
    // Dismissed dialogs stay children with their tags: the newest is the last one.
    static engine::Node* lastChild(engine::Node* parent, int tag) {
        // The search goes on after a match, so with several children of one tag the last one wins;
        // with none the result is null. Tests keep an earlier result and compare it with a later
        // one to tell whether a press opened a new dialog.
        engine::Node* found = nullptr;
        for (engine::Node* child : parent->getChildren()) {
            if (child->getTag() == tag) found = child;
        }
        return found;
    }
    // Reads the stored setting that marks the shop as open. It stays true during the slide-out and
    // turns false when that has ended.
    static bool inShop() { return engine::Settings::getInstance()->getBool(ShopScene::kInShopKey); }
};

// Before any package data arrives the shop has its back button but neither a tab bar nor a network
// panel, so those two pointers are null and code that runs this early has to allow for that.
TEST_F(ShopSceneTest, AnOpenedShopAsksForItsDataAndShowsOnlyItsFrameUntilItComes) {
    ShopScene* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getSceneType(), SceneBase::kSceneShop);
    EXPECT_TRUE(inShop());
    EXPECT_EQ(firebase::Analytics::shared().screens().back().name, "Shop Scene");
    const DravoMessage request = client.sent().last();
    ASSERT_EQ(request.msgtype(), PAYMENT_CMD);
    EXPECT_EQ(request.paymentmsg().command(), GET_PACKAGE_INFO);
    EXPECT_EQ(shop->getTabBar(), nullptr);
    EXPECT_EQ(shop->getNetworkPanel(), nullptr);
    EXPECT_NE(shop->getChildByTag(ShopScene::kTagBackButton), nullptr);

    // Taps the middle of the screen, where the waiting shop has no tab or dialog yet. The touch
    // must still stop at the shop and not fall through.
    engine::TouchInjector::tap(engine::Vec2(kWidth / 2.0f, kHeight / 2.0f));
    EXPECT_EQ(touchesBeneath, 0) << "the shop keeps touches from the screen beneath";
}

// Covers the first data answer from end to end: tabs, their layout, the network filter, the dialog
// that opens by itself and a switch to another tab.
TEST_F(ShopSceneTest, TheTabsFollowTheShopDataAndTheFirstOneOpens) {
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({SMS, CARD, INAPP_CONSUMABLE});
    *response.add_packageinfo() = sms("9029", VTT);
    *response.add_packageinfo() = sms("9030", VNP);
    *response.add_packageinfo() = packageInfo("store-1", INAPP_CONSUMABLE, "0,99 $", 10000, 20);
    serverSendsShopData(response);

    // The offer reaches the shop as bare flags, in which in-app comes before card and SMS. The
    // captions come out the other way round, so the tab order is the shop's own and not the
    // message's.
    EXPECT_EQ(tabCaptions(shop), (std::vector<std::string>{"SMS", "CARD", "IN APP"}));
    ASSERT_NE(shop->getTabBar(), nullptr);
    // 920 / 3 gives about 306.67 for each tab, so the centres lie near 153.33, 460 and 766.67. The
    // same float expressions are used on both sides because EXPECT_EQ allows no tolerance.
    const float tabWidth = kTabBarPictureWidth * 1.15f / 3.0f;
    EXPECT_EQ(shop->getTabBar()->getContentSize().width, kTabBarPictureWidth * 1.15f);
    const std::vector<engine::ui::ControlButton*> tabs = shop->getTypeTabs().items();
    for (size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i]->getParent()->getPositionX(), tabWidth / 2.0f + tabWidth * i);
        EXPECT_EQ(tabs[i]->isHighlighted(), i == 0);
    }
    // Of the packages here, the in-app one is built with 20 in the place where sms() passes 0, and
    // its tab is the one expected to carry an extra sprite.
    EXPECT_EQ(engine::NodeQuery::findAllByType<engine::Sprite>(tabs[2]->getParent()).size(), 1u)
        << "only the promoted in-app tab has its badge";

    ASSERT_NE(shop->getNetworkPanel(), nullptr);
    EXPECT_TRUE(shop->getNetworkPanel()->isVisible());
    // Network tabs appear just for the networks that have a package: two of the three here. The
    // first of them is selected and filters the list, which is why its front package is 9029.
    EXPECT_EQ(tagsOf(shop->getNetworkTabs()), (std::vector<int>{ShopScene::kTabViettel, ShopScene::kTabVinaphone}));
    EXPECT_TRUE(shop->getNetworkTabs().front()->isHighlighted());
    auto* list = paymentDialog<DialogListPurchase>(shop);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getPurchaseType(), SMS);
    EXPECT_EQ(list->getPackages().front()->getPackageID(), "9029");
    // The note is a Label holding a longer sentence, so a part of it is searched for in all labels
    // of the list.
    bool noteNamesViettel = false;
    for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(list)) {
        noteNamesViettel |= label->getString().find("thuê bao Viettel ,") != std::string::npos;
    }
    EXPECT_TRUE(noteNamesViettel);

    // The tab pointers were taken before this tap and are used after it, so the test relies on a
    // tab switch keeping the tab nodes and exchanging just the dialog.
    engine::TouchInjector::tap(tabs[1]);
    step();
    EXPECT_NE(paymentDialog<DialogTheCao>(shop), nullptr) << "the card tab replaces the SMS list";
    EXPECT_EQ(engine::NodeQuery::findAllByType<DialogListPurchase>(shop).size(), 0u);
    EXPECT_FALSE(shop->getNetworkPanel()->isVisible());
    EXPECT_TRUE(tabs[1]->isHighlighted());
    EXPECT_FALSE(tabs[0]->isHighlighted());
}

// The first answer opens the SMS tab and the second has no SMS, so the shop must drop the old set
// and open the new first tab, the card. Counting bars and card dialogs shows that nothing of the
// old set is left underneath.
TEST_F(ShopSceneTest, ASecondAnswerReplacesTheTabsInsteadOfAddingASecondSet) {
    ShopScene* shop = openShop();
    serverSendsShopData(offering({SMS, CARD}));
    serverSendsShopData(offering({CARD, WAP, MOMO}));
    EXPECT_EQ(tabCaptions(shop), (std::vector<std::string>{"CARD", "WING MONEY", "MOMO"}));
    size_t bars = 0;
    for (engine::Scale9Sprite* sprite : engine::NodeQuery::findAllByType<engine::Scale9Sprite>(shop)) {
        if (sprite->getSpriteFrameName() == "tab_bar.png") ++bars;
    }
    EXPECT_EQ(bars, 1u);
    EXPECT_EQ(engine::NodeQuery::findAllByType<DialogTheCao>(shop).size(), 1u);
}

// Follows an SMS purchase from the chosen row to the host: Yes sends it once, No sends nothing,
// and a row outside the list is ignored.
TEST_F(ShopSceneTest, AnSmsChoiceIsConfirmedWithThePlayersNameBeforeTheHostSendsIt) {
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({SMS});
    *response.add_packageinfo() = sms("P1", VMS, "NAP {username}");
    *response.add_packageinfo() = sms("P2", VMS, "PLAIN");
    serverSendsShopData(response);
    auto* list = paymentDialog<DialogListPurchase>(shop);
    ASSERT_NE(list, nullptr);

    // The second argument is the row in the list shown, counted from 0, so 0 means P1 and 1 means
    // P2.
    list->callbackItem(SMS, 0);
    engine::Node* confirmation = lastChild(shop, ShopScene::kTagConfirmSms);
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(dialogSays(confirmation, "Bạn có muốn tiếp tục gửi SMS không? Hoặc soạn tin NAP Lan gửi P1"));
    // The choice is reported to analytics when the confirmation opens, before the player has
    // answered it.
    EXPECT_EQ(analytics().back(),
              (std::pair<std::string, std::string>{"Purchase Sms", "packgeID : P1 - Money : 10.000"}));
    answer(confirmation, 1);
    ASSERT_EQ(smsCommands().size(), 1u);
    EXPECT_EQ(smsCommands()[0].first, "P1");
    EXPECT_EQ(smsCommands()[0].second, "NAP Lan");

    list->callbackItem(SMS, 1);
    // The answered confirmation is still a child under the same tag, so the new one has to be
    // fetched as the last child.
    answer(lastChild(shop, ShopScene::kTagConfirmSms), 2);
    EXPECT_EQ(smsCommands().size(), 1u) << "No sends nothing";
    // The list has two packages, so row 7 is out of range. The call must return without sending
    // and without touching a package.
    list->callbackItem(SMS, 7);  // no such package
    EXPECT_EQ(smsCommands().size(), 1u);
}

// Follows a gold purchase to the request sent to the server. The package is named by its ID in the
// code field, with the purchase type beside it.
TEST_F(ShopSceneTest, BuyingGoldIsConfirmedWithTheAmountAndThePriceAndYesSendsThePackage) {
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({BUY_CHIPS});
    *response.add_packageinfo() = packageInfo("gold-15", BUY_CHIPS, "10.000", 1500000);
    serverSendsShopData(response);
    auto* dialog = paymentDialog<DialogBuyChips>(shop);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getScale(), 1.0f);
    // The dialog is centred across the screen and sits 60 above the middle of the frame's height.
    // It is checked at rest, as it belongs to the first tab and opened with the data.
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(kWidth / 2.0f, kFrameHeight / 2.0f + 60.0f));

    dialog->callbackItem(0);
    engine::Node* confirmation = lastChild(shop, ShopScene::kTagShopBuyChips);
    ASSERT_NE(confirmation, nullptr);
    // The two %s are filled in order, amount first and price second. The amount 1500000 is shown
    // grouped as 1.500.000, while the price is the package's own text.
    EXPECT_TRUE(dialogSays(
        confirmation,
        TextFormat::format(text("Bạn có muốn mua '%s' gold với giá '%s' chips không ?"), {"1.500.000", "10.000"})));
    answer(confirmation, 1);
    ASSERT_EQ(sentVerifications().size(), 1u);
    EXPECT_EQ(sentVerifications()[0].verifypurchaserequest().type(), BUY_CHIPS);
    EXPECT_EQ(sentVerifications()[0].verifypurchaserequest().code(), "gold-15");
}

TEST_F(ShopSceneTest, ACashOutNeedsAnAccountAndIsConfirmedBeforeItIsSent) {
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({CASH_OUT});
    *response.add_packageinfo() = packageInfo("out-50", CASH_OUT, "50.000", 2);
    serverSendsShopData(response);
    auto* dialog = paymentDialog<DialogCashOut>(shop);
    ASSERT_NE(dialog, nullptr);
    // Has to exist before an account number is handed over, so that its capture spans the whole
    // path from the press to the request.
    LogCapture log;

    // Calls the dialog's callback with account, amount and package ID. Without an account the shop
    // shows a notice with a single Ok and sends no request.
    dialog->getOnCashOut()("", "50.000", "out-50");
    engine::Node* notice = shop->getChildByTag(ShopScene::kTagNoWingAccount);
    ASSERT_NE(dynamic_cast<NewDialogOK*>(notice), nullptr);
    EXPECT_TRUE(dialogSays(notice, text("Bạn chưa nhập tài khoản WING !")));
    answer(notice, 3);
    EXPECT_TRUE(sentVerifications().empty());

    dialog->getOnCashOut()("0123987", "50.000", "out-50");
    engine::Node* confirmation = lastChild(shop, ShopScene::kTagConfirmCashOut);
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(dialogSays(confirmation,
                           TextFormat::format(text("Bạn có muốn rút tiền '%s' đến tài khoản '%s' WING này không ?"),
                                              {"50.000", "0123987"})));
    // The line before proved that the dialog shows the number, so its absence here means that the
    // dump leaves it out, not that it is missing from the screen.
    EXPECT_EQ(engine::SceneDump::dump(shop).find("0123987"), std::string::npos)
        << "the confirmation's account is as secret as its box";
    answer(confirmation, 1);
    ASSERT_EQ(sentVerifications().size(), 1u);
    EXPECT_EQ(sentVerifications()[0].verifypurchaserequest().code(), "out-50");
    // A cash-out request carries the package ID as its code and the receiving account as its
    // serial.
    EXPECT_EQ(sentVerifications()[0].verifypurchaserequest().serial(), "0123987");
    EXPECT_FALSE(log.anyContains("0123987")) << "the account stays out of the log";
}

// For this kind of package the name holds the link of the picture, where an SMS package holds the
// message text. The QR dialog becomes a child of the shop, not of the screen beneath.
TEST_F(ShopSceneTest, AMomoPackageOpensItsQrCodeOnTheShop) {
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({MOMO});
    PackageInfo momo = packageInfo("qr-1", MOMO);
    momo.set_packagename("https://pay.example.com/qr-1.png");
    *response.add_packageinfo() = momo;
    serverSendsShopData(response);
    auto* list = paymentDialog<DialogListPurchase>(shop);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getPurchaseType(), MOMO);
    list->callbackItem(MOMO, 0);
    auto* qr = dynamic_cast<DialogQrCode*>(shop->getChildByTag(SceneBase::kTagQrCode));
    ASSERT_NE(qr, nullptr);
    EXPECT_EQ(qr->getLink(), "https://pay.example.com/qr-1.png");
}

// The back key serves the topmost thing first: an open confirmation takes it, and the shop takes
// it when none is open.
TEST_F(ShopSceneTest, TheBackKeyTakesAnOpenSmsConfirmationFirstAndThenClosesTheShopOnce) {
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({SMS});
    *response.add_packageinfo() = sms("P1", VMS);
    serverSendsShopData(response);
    paymentDialog<DialogListPurchase>(shop)->callbackItem(SMS, 0);
    advance(0.5f);

    // One step is enough here: the confirmation has left the shop by then and no slide has to be
    // waited for.
    engine::TouchInjector::backKey();
    step();
    EXPECT_EQ(shop->getChildByTag(ShopScene::kTagConfirmSms), nullptr);
    EXPECT_EQ(screen->getChildByTag(SceneBase::kTagShop), shop);

    // A confirmation answered No stays a child, emptied: the back key closes the shop at once.
    paymentDialog<DialogListPurchase>(shop)->callbackItem(SMS, 0);
    answer(lastChild(shop, ShopScene::kTagConfirmSms), 2);
    engine::TouchInjector::backKey();
    // The second press arrives while the shop is already sliding out. It must not start another
    // closing or reach the screen beneath; the shop still counts as open until the slide ends.
    engine::TouchInjector::backKey();
    EXPECT_TRUE(inShop());
    advance(ShopScene::kSlideSeconds + 0.1f);
    EXPECT_EQ(screen->getChildByTag(SceneBase::kTagShop), nullptr);
    EXPECT_FALSE(inShop());
}

// Two confirmations share one tag here, an emptied one first and an open one last. If the shop
// looked at the first alone, it would find nothing to dismiss and would close itself under the
// open question.
TEST_F(ShopSceneTest, AfterAnAnsweredConfirmationTheBackKeyTakesTheOpenOneNotTheShop) {
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({SMS});
    *response.add_packageinfo() = sms("P1", VMS);
    *response.add_packageinfo() = sms("P2", VMS);
    serverSendsShopData(response);
    auto* list = paymentDialog<DialogListPurchase>(shop);
    ASSERT_NE(list, nullptr);
    list->callbackItem(SMS, 0);
    answer(lastChild(shop, ShopScene::kTagConfirmSms), 2);
    list->callbackItem(SMS, 1);
    engine::Node* open = lastChild(shop, ShopScene::kTagConfirmSms);
    advance(0.5f);

    engine::TouchInjector::backKey();
    advance(ShopScene::kSlideSeconds + 0.1f);
    EXPECT_EQ(screen->getChildByTag(SceneBase::kTagShop), shop) << "the shop stays";
    // The emptied confirmation may still hang under the tag, so the result cannot be expected to
    // be null. The saved pointer may belong to a destroyed node by now; it is compared and not
    // dereferenced.
    EXPECT_NE(lastChild(shop, ShopScene::kTagConfirmSms), open) << "the open confirmation is gone";
    engine::TouchInjector::backKey();
    advance(ShopScene::kSlideSeconds + 0.1f);
    EXPECT_EQ(screen->getChildByTag(SceneBase::kTagShop), nullptr);
}

TEST_F(ShopSceneTest, TheBackButtonSlidesTheShopOutAndTheScreenBeneathShowsThePaymentResults) {
    ShopScene* shop = openShop();
    engine::TouchInjector::tap(shop->getChildByTag(ShopScene::kTagBackButton));
    step();
    // The running action is the slide-out. It is checked one step after the tap, while the shop is
    // still on screen.
    EXPECT_EQ(shop->getNumberOfRunningActions(), 1u);

    // Reopening waits for a full slide time, which also covers the rest of the first shop's
    // slide-out.
    shop = openShop();
    PaymentMessage refused;
    refused.set_command(VERIFY_PURCHASED);
    refused.mutable_verifypurchaseresponse()->set_issuccess(false);
    // Adds three texts under different positions. The third is the one expected on the screen
    // beneath.
    for (const char* language : {"vn", "kh", "Card already used"}) {
        refused.mutable_verifypurchaseresponse()->mutable_msg()->add_lang(language);
    }
    serverSends(PAYMENT_CMD, refused);
    // These codes are sent straight to the shop without data. It must accept them and build no
    // error dialog of its own, or the player would see the same result twice.
    for (int code : {kNewNotify_DialogUpdateMoney, kNewNotify_ServerMessage, kNewNotify_Player_ActiveAccount}) {
        shop->notification(code, nullptr);
    }
    EXPECT_EQ(shop->getChildByTag(SceneBase::kTagError), nullptr);
    EXPECT_NE(screen->getChildByTag(SceneBase::kTagError), nullptr);
    EXPECT_TRUE(shows(screen->getChildByTag(SceneBase::kTagError), "Card already used"));
}

TEST_F(ShopSceneTest, TheNewShopListsTheStorePackagesWithTheirWholeAmounts) {
    // The switch is set before the shop opens. With it the shop shows one plain list of store
    // packages instead of tabs and networks, even though SMS is offered too.
    NewPlayerController::getInstance()->getGameSettingObj()->setEnableNewShop(true);
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({SMS, INAPP_CONSUMABLE});
    // The amounts lie above 4294967295, the largest unsigned 32-bit number, so a narrowing
    // conversion on the way to the row would change the text. The row at index 4 must read
    // 5000000004 in full.
    for (int i = 0; i < 5; ++i) {
        *response.add_packageinfo() =
            packageInfo("store-" + std::to_string(i), INAPP_CONSUMABLE, "0,99 $", 5000000000LL + i);
    }
    serverSendsShopData(response);
    EXPECT_EQ(shop->getTabBar(), nullptr);
    EXPECT_EQ(shop->getNetworkPanel(), nullptr);
    engine::ui::ListView* list = shop->getNewShopList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 5u);
    // A row is a quarter of the visible height, so four fit exactly and five need one and a
    // quarter times the view.
    EXPECT_EQ(list->getItem(0)->getContentSize().height * 4.0f, list->getContentSize().height);
    EXPECT_GT(list->getInnerContainerSize().height, list->getContentSize().height) << "a fifth row scrolls";
    std::vector<std::string> texts;
    for (engine::ui::Text* text : engine::NodeQuery::findAllByType<engine::ui::Text>(list->getItem(4))) {
        texts.push_back(text->getString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"0,99 $", "5000000004 chips"}));

    // The child with tag 1 is the row's buy button. The tap must reach the host as a product
    // request at once, without a confirmation between.
    engine::TouchInjector::tap(list->getItem(0)->getChildByTag(1));
    EXPECT_EQ(productRequests(), std::vector<std::string>{"store-0"});
    EXPECT_EQ(analytics().back(), (std::pair<std::string, std::string>{"Purchase InApp", "store-0"}));
}

// Measured from the first accepted tap, the presses at 0.15 s are refused and the one at about
// 2.05 s is accepted. A new two seconds then begin: the press after 1.9 s is refused, the one
// after 2.1 s goes through.
TEST_F(ShopSceneTest, TheNewShopsBuyButtonsStartOneStorePurchaseWithinTwoSecondsOfEachAcceptedTap) {
    NewPlayerController::getInstance()->getGameSettingObj()->setEnableNewShop(true);
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({INAPP_CONSUMABLE});
    for (const char* id : {"store-0", "store-1"}) *response.add_packageinfo() = packageInfo(id, INAPP_CONSUMABLE);
    serverSendsShopData(response);
    engine::ui::ListView* list = shop->getNewShopList();
    ASSERT_NE(list, nullptr);
    auto buy = [list](int row) { engine::TouchInjector::tap(list->getItem(row)->getChildByTag(1)); };

    buy(0);
    advance(0.15f);
    buy(0);
    serverSends(SYSTEM_CMD, serverNotice(1, "Maintenance at noon"));  // a toast
    buy(1);  // the guard is the shop's, not the row's, and no notice ends it
    EXPECT_EQ(productRequests(), std::vector<std::string>{"store-0"});
    advance(1.9f);
    buy(1);
    EXPECT_EQ(productRequests(), (std::vector<std::string>{"store-0", "store-1"}));
    advance(1.9f);
    buy(1);
    EXPECT_EQ(productRequests().size(), 2u) << "2 s run from each accepted tap";
    // The tap refused just before must not have restarted the time; otherwise 0.2 s more would not
    // be enough.
    advance(0.2f);
    buy(1);
    EXPECT_EQ(productRequests().size(), 3u);
}

// The lock has to live outside the list dialog, because data answers and tab switches replace that
// dialog. Server messages must not release it either; it ends by time or by a lost connection.
TEST_F(ShopSceneTest, OneStorePurchaseHoldsThroughARebuiltListATabSwitchAndTheServersNotices) {
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({INAPP_CONSUMABLE, CARD});
    for (const char* id : {"store-0", "store-1"}) *response.add_packageinfo() = packageInfo(id, INAPP_CONSUMABLE);
    *response.add_packageinfo() = packageInfo("v1", CARD, "50.000", 45000, 0, VTT);
    serverSendsShopData(response);
    // The grid's touch-ended callback: the notices the screen beneath shows would cover the tiles.
    auto buy = [this, shop](int tile) {
        // Selects the in-app tab for each press, since a fresh data answer or the card tab may
        // have put another dialog in its place. The list is then looked up anew and not kept
        // between presses.
        shop->chosePurchaseType(ShopScene::kTabInApp);
        auto* list = paymentDialog<DialogListPurchase>(shop);
        // A failed ASSERT leaves just this lambda, so the test goes on and the request counts
        // below would fail as well.
        ASSERT_NE(list, nullptr);
        list->onTouchUpInApp(engine::NodeQuery::findAllByType<NewUIGirdViewCell>(list->getGrid()).at(tile));
        step();
    };

    buy(0);
    ASSERT_EQ(productRequests(), std::vector<std::string>{"store-0"});
    serverSendsShopData(response);  // the answer rebuilds the list dialog
    buy(1);
    shop->chosePurchaseType(ShopScene::kTabCard);
    buy(1);
    serverSends(SYSTEM_CMD, serverNotice(1, "Maintenance at noon"));
    PaymentMessage refused;
    refused.set_command(VERIFY_PURCHASED);
    refused.mutable_verifypurchaseresponse()->set_issuccess(false);
    serverSends(PAYMENT_CMD, refused);
    buy(1);
    EXPECT_EQ(productRequests(), std::vector<std::string>{"store-0"}) << "the server never answers a store purchase";

    // Waits the full lock time once more. The refused presses in between do not count as starts,
    // so the next press is accepted.
    advance(ShopScene::kInAppPurchaseSeconds);
    buy(1);
    EXPECT_EQ(productRequests(), (std::vector<std::string>{"store-0", "store-1"})) << "its time-out frees it";
    // The purchase accepted a moment ago still holds the lock, so the third request proves that
    // the disconnection released it and not the time.
    client.host().deliverDisconnected();
    step();
    buy(0);
    EXPECT_EQ(productRequests(), (std::vector<std::string>{"store-0", "store-1", "store-0"}))
        << "a lost connection frees it";
}

// The store lock is the player's: a shop closed and opened again, one the server's top-up offer
// builds in its place, or a second shop over a table's brings no fresh one.
TEST_F(ShopSceneTest, OneStorePressBuysOnceWhateverShopShowsItsButtonOrTile) {
    // A table screen is used because it can hold two shops at once, each under its own tag and
    // opened by its own event.
    TestGameBoardScene* table = replaceScreen(TestGameBoardScene::create());
    GetPackageInfoResponse response = offering({INAPP_CONSUMABLE});
    for (const char* id : {"store-0", "store-1"}) *response.add_packageinfo() = packageInfo(id, INAPP_CONSUMABLE);
    auto shopTagged = [table](int tag) { return dynamic_cast<ShopScene*>(table->getChildByTag(tag)); };
    // Opens the shop that belongs to the tag, waits for the slide and feeds it the data. The data
    // has to come after the opening, as the rows and tiles do not exist before it.
    auto openWithData = [&](int tag) {
        if (tag == NewGameBoardScene::kTagShop) {
            table->eventNapCoinButton();
        } else {
            table->eventShop();
        }
        advance(ShopScene::kSlideSeconds + 0.1f);
        serverSendsShopData(response);
        return shopTagged(tag);
    };
    // Works for both layouts: a shop with the plain list gets a tap on a buy button, another one a
    // tap on a tile of its grid. A null list pointer is what tells them apart.
    auto press = [](ShopScene* shop, int index) {
        ASSERT_NE(shop, nullptr);
        if (engine::ui::ListView* list = shop->getNewShopList()) {
            engine::TouchInjector::tap(list->getItem(index)->getChildByTag(1));
            return;
        }
        auto* tiles = dynamic_cast<DialogListPurchase*>(shop->getChildByTag(ShopScene::kTagPaymentDialog));
        ASSERT_NE(tiles, nullptr);
        engine::TouchInjector::tap(engine::NodeQuery::findAllByType<NewUIGirdViewCell>(tiles->getGrid()).at(index));
    };
    const struct {
        const char* name;
        int firstShop;
        // What happens between the two presses; returns the shop of the second.
        std::function<ShopScene*()> between;
    } cases[] = {
        {"the same shop (control)", SceneBase::kTagShop, [&] { return shopTagged(SceneBase::kTagShop); }},
        {"closed and opened again", SceneBase::kTagShop,
         [&] {
             engine::TouchInjector::backKey();
             advance(ShopScene::kSlideSeconds + 0.1f);
             EXPECT_EQ(shopTagged(SceneBase::kTagShop), nullptr);
             return openWithData(SceneBase::kTagShop);
         }},
        {"replaced by the server's top-up offer", SceneBase::kTagShop,
         [&] {
             // The comparison below is by address, so it means something just while the replaced
             // shop is kept alive.
             engine::RefPtr<ShopScene> offered;  // held, so the new shop cannot take its address
             offered.reset(shopTagged(SceneBase::kTagShop));
             serverSends(SYSTEM_CMD, serverNotice(3, "Top up?"));
             pressYesOf(lastChild(table, SceneBase::kTagServerQuestion));
             advance(ShopScene::kSlideSeconds + 0.1f);
             serverSendsShopData(response);
             EXPECT_NE(shopTagged(SceneBase::kTagShop), offered.get()) << "a new shop";
             return shopTagged(SceneBase::kTagShop);
         }},
        {"a second shop over the table's", NewGameBoardScene::kTagShop,
         [&] { return openWithData(SceneBase::kTagShop); }},
    };
    // Two layouts times four cases give eight rounds, and each must start from the same state.
    // Both possible shops are therefore removed first.
    for (bool newShop : {false, true}) {
        NewPlayerController::getInstance()->getGameSettingObj()->setEnableNewShop(newShop);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (newShop ? ", BUY buttons" : ", store tiles"));
            for (int tag : {SceneBase::kTagShop, NewGameBoardScene::kTagShop}) table->removeChildByTag(tag);
            // Lets the lock left by the last press of the previous round run out. Removing the
            // shops does not end it, which is the very rule under test.
            advance(ShopScene::kInAppPurchaseSeconds);
            // Empties the host's record so that this round's first request is store-0 again;
            // without it the exact lists below would grow from round to round.
            client.host().clear();
            press(openWithData(c.firstShop), 0);
            ShopScene* second = c.between();
            // Presses the other item, so that a wrongly accepted second press would show as
            // store-1. The steps between the presses have to take less time than the lock, or this
            // check would prove nothing.
            press(second, 1);
            EXPECT_EQ(productRequests(), std::vector<std::string>{"store-0"}) << "within the 2 s";
            advance(ShopScene::kInAppPurchaseSeconds);
            press(second, 1);
            EXPECT_EQ(productRequests(), (std::vector<std::string>{"store-0", "store-1"})) << "after them";
        }
    }
}

// The log-out answer ends the session and its purchase lock: the next account buys at once.
TEST_F(ShopSceneTest, AStorePurchaseLockEndsWithTheLogOutAnswer) {
    NewPlayerController::getInstance()->getGameSettingObj()->setEnableNewShop(true);
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({INAPP_CONSUMABLE});
    *response.add_packageinfo() = packageInfo("store-0", INAPP_CONSUMABLE);
    serverSendsShopData(response);
    engine::TouchInjector::tap(shop->getNewShopList()->getItem(0)->getChildByTag(1));
    LoginMessage logout;
    logout.set_command(LOGOUT);
    serverSends(LOGIN_CMD, logout);
    client.connect();
    serverSends(LOGIN_CMD, AcceptedLogIn(77).message());
    advance(1.0f);  // well within the first press's 2 s
    // The log-in may have put another screen up, so the one now showing is asked for and the
    // earlier one is not used again.
    SceneBase* next = screenUp();
    ASSERT_NE(next, nullptr);
    next->eventShop();
    // By the second tap 1.0 s, the slide and 0.1 s have passed. The slide therefore has to stay
    // below about 0.9 s, or the lock would have ended by itself and the test would pass without
    // the log-out.
    advance(ShopScene::kSlideSeconds + 0.1f);
    serverSendsShopData(response);
    shop = dynamic_cast<ShopScene*>(next->getChildByTag(SceneBase::kTagShop));
    ASSERT_NE(shop, nullptr);
    engine::TouchInjector::tap(shop->getNewShopList()->getItem(0)->getChildByTag(1));
    EXPECT_EQ(productRequests(), (std::vector<std::string>{"store-0", "store-0"}));
}

// Two confirmations are open at a time and the older one is answered. It must act on its own
// package and not on the one chosen last, so the choice has to be kept with each confirmation and
// not in one field of the shop.
TEST_F(ShopSceneTest, EachConfirmationBuysTextsOrCashesOutWhatItWasOpenedFor) {
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({BUY_CHIPS});
    *response.add_packageinfo() = packageInfo("gold-1", BUY_CHIPS, "10.000", 100);
    *response.add_packageinfo() = packageInfo("gold-2", BUY_CHIPS, "20.000", 200);
    serverSendsShopData(response);
    auto* gold = paymentDialog<DialogBuyChips>(shop);
    ASSERT_NE(gold, nullptr);
    gold->callbackItem(0);
    engine::Node* first = lastChild(shop, ShopScene::kTagShopBuyChips);
    // A second confirmation may open because the lock starts with a Yes and not with the question.
    // It covers the first one, which is why the first is pressed through its handler.
    gold->callbackItem(1);
    pressYesOf(first);
    ASSERT_EQ(sentVerifications().size(), 1u);
    EXPECT_EQ(sentVerifications()[0].verifypurchaserequest().code(), "gold-1");

    shop->onTouchUpItem_CashOut("ACC-1", "50.000", "out-1");
    first = lastChild(shop, ShopScene::kTagConfirmCashOut);
    shop->onTouchUpItem_CashOut("ACC-2", "90.000", "out-2");
    pressYesOf(first);
    // The gold request above has had no verdict, yet the cash-out goes out: the two kinds do not
    // share a lock. The count goes to two because the record covers the whole test.
    ASSERT_EQ(sentVerifications().size(), 2u);
    EXPECT_EQ(sentVerifications()[1].verifypurchaserequest().code(), "out-1");
    EXPECT_EQ(sentVerifications()[1].verifypurchaserequest().serial(), "ACC-1");

    GetPackageInfoResponse smsOffer = offering({SMS});
    *smsOffer.add_packageinfo() = sms("P1", VMS, "ONE");
    *smsOffer.add_packageinfo() = sms("P2", VMS, "TWO");
    // Swaps the offer for an SMS one, which replaces the tabs and brings the package list needed
    // below.
    serverSendsShopData(smsOffer);
    auto* list = paymentDialog<DialogListPurchase>(shop);
    ASSERT_NE(list, nullptr);
    list->callbackItem(SMS, 0);
    first = lastChild(shop, ShopScene::kTagConfirmSms);
    list->callbackItem(SMS, 1);
    pressYesOf(first);
    ASSERT_EQ(smsCommands().size(), 1u);
    EXPECT_EQ(smsCommands()[0].first, "P1");
    EXPECT_EQ(smsCommands()[0].second, "ONE");
}

// A gold purchase and a cash-out each go once, from their Yes until one of the lock's ways out.
TEST_F(ShopSceneTest, AGoldPurchaseOrACashOutSendsOnceUntilItsVerdictALostConnectionOrItsTimeOut) {
    ShopScene* shop = openShop();
    GetPackageInfoResponse response = offering({BUY_CHIPS, CASH_OUT});
    // Supplies the account for the cash-out, so its send button leads to a confirmation without
    // any typing.
    response.set_wingid("012345");
    *response.add_packageinfo() = packageInfo("gold-1", BUY_CHIPS, "10.000", 100);
    *response.add_packageinfo() = packageInfo("out-1", CASH_OUT, "50.000", 2);
    serverSendsShopData(response);
    // Fixes the tab order the test depends on: the cash-out is first and is the tab a new data
    // answer opens, so the gold tab has to be chosen again after each answer.
    ASSERT_EQ(tagsOf(shop->getTypeTabs()), (std::vector<int>{ShopScene::kTabCashOut, ShopScene::kTabBuyGold}));

    struct Intention {
        const char* name;
        int tab;
        int confirmationTag;
    };
    const Intention intentions[] = {{"buy gold", ShopScene::kTabBuyGold, ShopScene::kTagShopBuyChips},
                                    {"cash out", ShopScene::kTabCashOut, ShopScene::kTagConfirmCashOut}};
    // The press a finger makes on the open tab's dialog: a gold tile, or the cash-out's send button.
    auto press = [this, shop](int tab) {
        if (tab == ShopScene::kTabBuyGold) {
            auto* gold = paymentDialog<DialogBuyChips>(shop);
            ASSERT_NE(gold, nullptr);
            engine::TouchInjector::tap(engine::NodeQuery::findAllByType<NewUIGirdViewCell>(gold->getGrid()).at(0));
        } else {
            auto* cashOut = paymentDialog<DialogCashOut>(shop);
            ASSERT_NE(cashOut, nullptr);
            engine::TouchInjector::tap(cashOut->getFrame()->getChildByTag(PaymentPanelDialog::kTagSendButton));
        }
        step();
    };
    long long balance = 500;  // each answer its own, so none repeats the one before it
    // The verdict does not say which request it answers; it holds success and a balance alone. The
    // shop has to match it to the request it is waiting for. The balance counts up from 501.
    auto answerWith = [this, &balance](bool accepted) {
        PaymentMessage verdict;
        verdict.set_command(VERIFY_PURCHASED);
        verdict.mutable_verifypurchaseresponse()->set_issuccess(accepted);
        verdict.mutable_verifypurchaseresponse()->set_newmoney(++balance);
        serverSends(PAYMENT_CMD, verdict);
    };
    // The player closes the verdicts and notices shown over the shop's dialogs.
    auto closeNotices = [this, shop] {
        // Notices can hang on the screen or on the shop, and several can share a tag, so both
        // holders are emptied in a loop. A notice left open would catch the next tap in place of
        // the tile or button.
        for (engine::Node* holder : {static_cast<engine::Node*>(screen), static_cast<engine::Node*>(shop)}) {
            for (int tag : {SceneBase::kTagGoldReward, SceneBase::kTagError, SceneBase::kTagNoticeToLogin}) {
                while (holder->getChildByTag(tag) != nullptr) holder->removeChildByTag(tag);
            }
        }
    };
    struct WayOut {
        const char* name;
        std::function<void()> happen;
        // The given-up request still awaits its answer, which comes before the next one's.
        bool firstStillAwaited;
    };
    const WayOut waysOut[] = {
        {"accepted", [&] { answerWith(true); }, false},
        {"refused", [&] { answerWith(false); }, false},
        {"a lost connection",
         [this] {
             // After the lost connection the player logs in again, so that the repeated press has
             // a session to send its request in.
             client.host().deliverDisconnected();
             step();
             logIn();
         },
         false},
        {"its time-out", [this] { advance(ShopScene::kVerificationAnswerSeconds); }, true},
    };
    // Two purchases times four ways out give eight rounds. The requests are not cleared between
    // them, so counts are taken relative to the number at the start of the round.
    for (const Intention& intention : intentions) {
        for (const WayOut& wayOut : waysOut) {
            SCOPED_TRACE(std::string(intention.name) + ", freed by " + wayOut.name);
            shop->chosePurchaseType(intention.tab);
            const size_t sent = sentVerifications().size();
            press(intention.tab);
            engine::Node* first = lastChild(shop, intention.confirmationTag);
            ASSERT_NE(first, nullptr);
            answer(first, 1);
            advance(0.5f);
            EXPECT_EQ(sentVerifications().size(), sent + 1);
            press(intention.tab);
            // The same pointer as before means that no second confirmation was added. Comparing
            // request counts would not show this, since an opened but unanswered confirmation
            // sends nothing.
            EXPECT_EQ(lastChild(shop, intention.confirmationTag), first) << "while held a press opens nothing";

            serverSendsShopData(response);  // rebuilt tabs and dialogs bring no fresh lock
            shop->chosePurchaseType(intention.tab);
            press(intention.tab);
            EXPECT_EQ(lastChild(shop, intention.confirmationTag), first);

            wayOut.happen();
            closeNotices();
            shop->chosePurchaseType(intention.tab);
            press(intention.tab);
            engine::Node* again = lastChild(shop, intention.confirmationTag);
            ASSERT_NE(again, first);
            answer(again, 1);
            EXPECT_EQ(sentVerifications().size(), sent + 2);
            // After a time-out two requests are waiting. The first verdict is taken for the
            // abandoned one and the next for the repeat; with a single verdict the repeat would
            // stay locked and the next round would fail at its first press.
            if (wayOut.firstStillAwaited) answerWith(false);
            answerWith(false);  // frees it for the next case
            closeNotices();
        }
    }
}

// A card, a gold purchase and a cash-out each wait for their own verdict, whatever else the server
// sends meanwhile and whatever shop shows them.
class ShopVerificationTest : public ShopSceneTest {
protected:
    // Describes one way to spend money as the helpers need it: which tab to open and which
    // confirmation to expect. The same steps can then run over all three.
    struct Intention {
        const char* name;
        int tab;
        // The confirmation a press opens; 0 where the press sends at once (a card).
        int confirmationTag;
    };
    static constexpr Intention kIntentions[] = {
        {"a card", ShopScene::kTabCard, 0},
        {"a gold purchase", ShopScene::kTabBuyGold, ShopScene::kTagShopBuyChips},
        {"a cash-out", ShopScene::kTabCashOut, ShopScene::kTagConfirmCashOut}};

    // Runs after the base fixture has prepared pictures and log-in, so opening the shop here is
    // possible. The three packages belong to three tabs, and the account number lets the cash-out
    // send without typing.
    ShopVerificationTest() {
        shop = openShop();
        response = offering({CARD, BUY_CHIPS, CASH_OUT});
        response.set_wingid("012345");
        *response.add_packageinfo() = packageInfo("card-1", CARD, "10.000", 9000, 0, VTT);
        *response.add_packageinfo() = packageInfo("gold-1", BUY_CHIPS, "10.000", 100);
        *response.add_packageinfo() = packageInfo("out-1", CASH_OUT, "50.000", 2);
        serverSendsShopData(response);
    }

    // The player's press on the intention's tab, and Yes on the confirmation it opens; true when a
    // request went out.
    bool send(const Intention& intention) {
        // An open notice would lie over the control to be pressed. Clearing first also means that
        // a refusal seen later belongs to the request sent here.
        closeNotices();
        shop->chosePurchaseType(intention.tab);
        const size_t sent = sentVerifications().size();
        // Remembers the newest confirmation, perhaps an answered one from an earlier call. Without
        // it, that old node would be taken for the one this press opened. A card has none, and 0
        // skips the whole step.
        engine::Node* before = intention.confirmationTag != 0 ? lastChild(shop, intention.confirmationTag) : nullptr;
        pressOn(intention.tab);
        if (intention.confirmationTag != 0) {
            engine::Node* confirmation = lastChild(shop, intention.confirmationTag);
            if (confirmation == before) return false;  // while held a press opens nothing
            answer(confirmation, 1);
            advance(0.5f);
        }
        // Asks for exactly one more request, so a press that sent two is reported as false, just
        // like one that sent nothing.
        return sentVerifications().size() == sent + 1;
    }
    void pressOn(int tab) {
        if (tab == ShopScene::kTabBuyGold) {
            auto* gold = paymentDialog<DialogBuyChips>(shop);
            ASSERT_NE(gold, nullptr);
            engine::TouchInjector::tap(engine::NodeQuery::findAllByType<NewUIGirdViewCell>(gold->getGrid()).at(0));
        } else {
            // The card and the cash-out dialog share this base class and its send button, so one
            // branch serves both. If another dialog is open the cast gives null and the failed
            // ASSERT leaves this helper, after which send() finds no new request.
            auto* dialog = paymentDialog<PaymentPanelDialog>(shop);
            ASSERT_NE(dialog, nullptr);
            engine::TouchInjector::tap(dialog->getFrame()->getChildByTag(PaymentPanelDialog::kTagSendButton));
        }
        step();
    }
    void verdict(bool accepted, const std::string& words) {
        PaymentMessage answer;
        answer.set_command(VERIFY_PURCHASED);
        answer.mutable_verifypurchaseresponse()->set_issuccess(accepted);
        answer.mutable_verifypurchaseresponse()->mutable_msg()->add_lang(words);
        serverSends(PAYMENT_CMD, answer);
    }
    // An answer of the right command with the verdict part left unset. The shop must treat it as
    // the end of the request and must not wait for more.
    void bareAnswer() {
        PaymentMessage answer;
        answer.set_command(VERIFY_PURCHASED);
        serverSends(PAYMENT_CMD, answer);
    }
    void closeNotices() {
        for (engine::Node* holder : {static_cast<engine::Node*>(screen), static_cast<engine::Node*>(shop)}) {
            for (int tag : {SceneBase::kTagGoldReward, SceneBase::kTagError, SceneBase::kTagNotice}) {
                while (holder->getChildByTag(tag) != nullptr) holder->removeChildByTag(tag);
            }
        }
    }
    // Looks at the screen's error notice by its tag, so an older notice with the same words would
    // satisfy it. It is meaningful because send() clears the notices before each request.
    bool refusalShown(const std::string& words) const {
        engine::Node* notice = screen->getChildByTag(SceneBase::kTagError);
        return notice != nullptr && shows(notice, words);
    }

    // Points to the shop now open and does not own it. A test that closes the shop has to store
    // the new one here, since the helpers all work through this field.
    ShopScene* shop = nullptr;
    // Kept beyond the constructor so that a reopened shop can be given the same packages again.
    GetPackageInfoResponse response;
};

// Three purchases times three interruptions make nine rounds. In each the second send must be
// refused and a third, after the answer, must succeed.
TEST_F(ShopVerificationTest, NothingButItsOwnAnswerALostConnectionOrItsTimeOutFreesAVerification) {
    struct Meanwhile {
        const char* name;
        std::function<void()> happen;
    };
    // A money message that raises the balance without being a verdict: 500 won, 9000 in total. A
    // shop that took any change of money for its answer would release the lock here.
    SystemMessage prize;
    prize.set_command(UPDATE_MONEY);
    prize.mutable_moneyresponse()->set_type(FREE_MONEY);
    prize.mutable_moneyresponse()->set_totalmoney(9000);
    prize.mutable_moneyresponse()->set_money(500);
    const Meanwhile meanwhiles[] = {
        {"a server notice", [this] { serverSends(SYSTEM_CMD, serverNotice(1, "Maintenance at noon")); }},
        {"an event prize", [&] { serverSends(SYSTEM_CMD, prize); }},
        {"the shop closed and opened again",
         [this] {
             // Replaces the shop in the fixture's field. The lock must survive although the new
             // shop never sent the request itself. This has to take less than the verification
             // time-out, which would release the lock as well.
             engine::TouchInjector::tap(shop->getChildByTag(ShopScene::kTagBackButton));
             advance(ShopScene::kSlideSeconds + 0.1f);
             shop = openShop();
             serverSendsShopData(response);
         }},
    };
    for (const Intention& intention : kIntentions) {
        for (const Meanwhile& meanwhile : meanwhiles) {
            SCOPED_TRACE(std::string(intention.name) + ", then " + meanwhile.name);
            ASSERT_TRUE(send(intention));
            meanwhile.happen();
            EXPECT_FALSE(send(intention)) << "one request per verdict";

            bareAnswer();
            EXPECT_TRUE(send(intention)) << "an answer without its verdict still answers the request";
            // Answers the request that the line above has just sent. Without it the lock would
            // carry over and the next round's first send would fail.
            verdict(false, "Refused");
        }
    }
}

// Two equal answers in a row must count as two. If repeated messages were dropped by comparing
// their content, the second request would show no refusal and stay locked.
TEST_F(ShopVerificationTest, ASecondRefusalInTheSameWordsIsShownAndEndsItsOwnRequest) {
    for (const Intention& intention : kIntentions) {
        SCOPED_TRACE(intention.name);
        ASSERT_TRUE(send(intention));
        verdict(false, "Wrong code");
        EXPECT_TRUE(refusalShown("Wrong code"));
        ASSERT_TRUE(send(intention));
        verdict(false, "Wrong code");
        EXPECT_TRUE(refusalShown("Wrong code")) << "the second request's answer, alike in every byte";
        // The third request is sent to prove the lock is free, so it needs the verdict that
        // follows; the next purchase then starts with nothing outstanding.
        EXPECT_TRUE(send(intention)) << "and it ended its request";
        verdict(false, "Refused");
    }
}

// Presses one control per round shortly after the slide-out has begun. A purchase, a confirmation
// or a tab switch started then would belong to a shop that is about to disappear.
TEST_F(ShopSceneTest, NoControlOfTheShopActsFromTheStartOfItsSlideOut) {
    struct Control {
        const char* name;
        std::initializer_list<PurchaseType> offer;
        bool newShop;
        std::function<engine::Node*(ShopScene*)> find;
    };
    // Passes a missing dialog on as null, so that the round stops at its own ASSERT and not inside
    // the lookup.
    auto tileOf = [](PackageTileDialog* dialog) -> engine::Node* {
        return dialog == nullptr ? nullptr
                                 : engine::NodeQuery::findAllByType<NewUIGirdViewCell>(dialog->getGrid()).at(0);
    };
    // Opens the gold confirmation, lets it slide in and returns its Yes button, or null when there
    // is none. It adds a child to the shop, which matters for the order of the counts taken below.
    auto openYes = [this](ShopScene* shop) -> engine::Node* {
        paymentDialog<DialogBuyChips>(shop)->callbackItem(0);
        engine::Node* confirmation = lastChild(shop, ShopScene::kTagShopBuyChips);
        advance(0.5f);
        for (engine::ui::Button* button : engine::NodeQuery::findAllByType<engine::ui::Button>(confirmation)) {
            if (button->getTag() == 1 && button->isVisible()) return button;
        }
        return nullptr;
    };
    auto sendButtonOf = [](PaymentPanelDialog* dialog) -> engine::Node* {
        return dialog == nullptr ? nullptr : dialog->getFrame()->getChildByTag(PaymentPanelDialog::kTagSendButton);
    };
    const Control controls[] = {
        {"an in-app tile",
         {INAPP_CONSUMABLE},
         false,
         [&](ShopScene* shop) { return tileOf(paymentDialog<DialogListPurchase>(shop)); }},
        {"the new shop's BUY",
         {INAPP_CONSUMABLE},
         true,
         [](ShopScene* shop) { return shop->getNewShopList()->getItem(0)->getChildByTag(1); }},
        {"a gold tile",
         {BUY_CHIPS},
         false,
         [&](ShopScene* shop) { return tileOf(paymentDialog<DialogBuyChips>(shop)); }},
        {"the cash-out's send",
         {CASH_OUT},
         false,
         [&](ShopScene* shop) { return sendButtonOf(paymentDialog<DialogCashOut>(shop)); }},
        {"the card's send",
         {CARD},
         false,
         [&](ShopScene* shop) { return sendButtonOf(paymentDialog<DialogTheCao>(shop)); }},
        {"another tab", {CARD, BUY_CHIPS}, false, [](ShopScene* shop) { return shop->getTypeTabs().at(1); }},
        {"an open confirmation's Yes", {BUY_CHIPS}, false, [&](ShopScene* shop) { return openYes(shop); }},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        // Set in each round in both directions, because one round needs the plain list and the
        // ones after it need the tabs again.
        NewPlayerController::getInstance()->getGameSettingObj()->setEnableNewShop(control.newShop);
        ShopScene* shop = openShop();
        GetPackageInfoResponse response = offering(control.offer);
        response.set_wingid("012345");
        *response.add_packageinfo() = packageInfo("store-1", INAPP_CONSUMABLE);
        *response.add_packageinfo() = packageInfo("gold-1", BUY_CHIPS);
        *response.add_packageinfo() = packageInfo("out-1", CASH_OUT);
        *response.add_packageinfo() = packageInfo("v1", CARD, "50.000", 45000, 0, VTT);
        serverSendsShopData(response);
        // Must come before the counts: looking up the Yes button opens a confirmation, and that
        // child has to be included in the number compared after the tap.
        engine::Node* target = control.find(shop);
        ASSERT_NE(target, nullptr);
        engine::Node* dialog = shop->getChildByTag(ShopScene::kTagPaymentDialog);
        const size_t children = shop->getChildrenCount();
        const size_t verifications = sentVerifications().size();
        const size_t purchases = productRequests().size();

        engine::TouchInjector::backKey();  // an open confirmation covers the back button
        // Just 0.05 s into the slide the shop is still almost in place, so the tap really meets
        // the control and a missing reaction comes from the shop.
        advance(0.05f);
        engine::TouchInjector::tap(target);
        step();
        EXPECT_EQ(productRequests().size(), purchases);
        EXPECT_EQ(sentVerifications().size(), verifications);
        EXPECT_EQ(shop->getChildrenCount(), children) << "no confirmation opens";
        EXPECT_EQ(shop->getChildByTag(ShopScene::kTagPaymentDialog), dialog) << "no tab switches";
        EXPECT_EQ(touchesBeneath, 0) << "the screen beneath still gets no touch";
        // With the 0.05 s above this exceeds the slide time. The shop has to be gone before the
        // next round opens another. One back key must have been enough, even in the round with the
        // open gold confirmation.
        advance(ShopScene::kSlideSeconds);
        ASSERT_EQ(screen->getChildByTag(SceneBase::kTagShop), nullptr);
    }
}

}  // namespace
