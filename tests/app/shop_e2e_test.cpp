/*
 * Takes a scratch card through the shop against a scripted server on loopback, from opening the
 * shop to the refusal shown on the screen. The fixture registers the server's answers to the
 * log-in, the package request and the card check before any connection is made. The test then
 * drives real screens with injected taps and typing. Network events reach the client only when
 * frames are stepped, so each action is followed by a wait for the event and then a step. What the
 * server received and what the screens show are checked at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "Controller/LoginFixtures.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Utils/Utility.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "payment.pb.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/SceneBase.h"
#include "shop/DialogTheCao.h"
#include "shop/ShopScene.h"
#include "support/AcceptedLogIn.h"
#include "support/BuildFolders.h"
#include "support/LanguageTables.h"
#include "support/LoopbackClientFixture.h"
#include "support/LoopbackTestServer.h"
#include "support/ServerMessages.h"

namespace {

// A shop answer with a single card package, enough for the shop to have a card panel to open.
std::string cardShop() {
    PaymentMessage message;
    message.set_command(GET_PACKAGE_INFO);
    GetPackageInfoResponse* shop = message.mutable_packageinforesponse();
    for (bool on : {false, false, false, false, true, false, false}) shop->add_status(on);  // the card option only
    PackageInfo* card = shop->add_packageinfo();
    card->set_packageid("vt-50");
    card->set_packagename("Viettel 50");
    card->set_telco(VTT);
    card->set_type(CARD);
    card->set_price("50.000");
    card->set_exchangeprice(45000);
    return ServerMessages::envelope(PAYMENT_CMD, message);
}

// The three texts are one message in three languages, picked by position. The test expects the
// third, at index 2, the same number the fixture gives to LanguageTables::useShipped.
std::string refusedCard() {
    PaymentMessage message;
    message.set_command(VERIFY_PURCHASED);
    VerifyPurchaseResponse* verdict = message.mutable_verifypurchaseresponse();
    verdict->set_issuccess(false);
    for (const char* text : {"Thẻ đã được sử dụng", "kh", "The card was used already"})
        verdict->mutable_msg()->add_lang(text);
    return ServerMessages::envelope(PAYMENT_CMD, message);
}

// The message type is checked as well as the command, because reading an absent protobuf
// submessage yields its default values instead of failing.
bool isPayment(const DravoMessage& request, PaymentCommand command) {
    return request.msgtype() == PAYMENT_CMD && request.paymentmsg().command() == command;
}

// The lobby's main screen against a game server on loopback, on a 960 x 640 frame with the English
// tables.
class ShopEndToEndTest : public LoopbackClientFixture {
protected:
    ShopEndToEndTest() {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        Utility::setHeightRatio(1.0f);  // as the start-up sets it for this frame
        LanguageTables::useShipped(2);
        // Pointing at the shipped tables cleared the search paths, the art folder with them.
        engine::FileUtils::getInstance()->addSearchPath(BuildFolders::artFolder());
        // The answers are matched by request, not by order, so they can all be registered here and
        // wait until the test sends something that fits.
        server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {AcceptedLogIn(77).result(1).envelope()});
        server.answer(LoopbackTestServer::request([](const DravoMessage& r) { return isPayment(r, GET_PACKAGE_INFO); }),
                      {cardShop()});
        server.answer(LoopbackTestServer::request([](const DravoMessage& r) { return isPayment(r, VERIFY_PURCHASED); }),
                      {refusedCard()});
    }

    // Waits until the host has handed over one more envelope than `before`, then delivers it.
    bool answered(size_t before) {
        // The wait is for a running total, not for the next arrival, so `before` has to be read
        // before the action that causes the answer. When nothing arrives, no frame is stepped and
        // the caller's assertion fails.
        if (!forwarder->waitFor(Kind::Envelope, before + 1)) return false;
        frames.step();
        return true;
    }
};

}  // namespace

// The log-in is done without its screen, then the shop is opened, the card filled in and sent, and
// the refusal looked for on the main screen rather than inside the shop.
TEST_F(ShopEndToEndTest, AScratchCardSentFromTheShopIsAnsweredOnTheScreenBeneath) {
    engine::Director::getInstance()->runWithScene(NewMainScene::scene());
    frames.step();
    auto* main = screen<NewMainScene>();
    ASSERT_NE(main, nullptr);
    // The log-in waits for the host's client information, which the log-in screen would have asked for.
    login_fixtures::giveClientInfo();
    GlobalService::ConnectServer("127.0.0.1", server.port());
    ASSERT_TRUE(forwarder->waitFor(Kind::Connected));
    // The connection has to be handled in a frame before the log-in request can go out; the
    // envelope awaited next is the server's answer to it.
    frames.step(2);
    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope));
    frames.step();
    ASSERT_TRUE(NewLoginController::getInstance()->getIsLoginged());

    // Read before the shop is opened: a quick answer counted in already would leave the wait below
    // looking for one more that never comes.
    size_t envelopes = forwarder->count(Kind::Envelope);
    main->eventShop();  // what either balance's "+" does
    ASSERT_TRUE(answered(envelopes));
    // Runs past the end of the slide by a tenth of a second, so that the panel is at rest before
    // its boxes are tapped.
    frames.advance(ShopScene::kSlideSeconds + 0.1f);
    // The cast gives null both for a missing child and for one of another type, so the assertion
    // below covers both.
    auto* shop = dynamic_cast<ShopScene*>(main->getChildByTag(SceneBase::kTagShop));
    ASSERT_NE(shop, nullptr);
    auto* card = dynamic_cast<DialogTheCao*>(shop->getChildByTag(ShopScene::kTagPaymentDialog));
    ASSERT_NE(card, nullptr);

    // Each box is tapped before it is typed into, as a player would do it, which also proves that
    // it can be reached by touch.
    for (engine::ui::EditBox* box : {card->getCodeBox(), card->getSerialBox()}) {
        ASSERT_TRUE(engine::TouchInjector::tap(box));
        box->typeText(box == card->getCodeBox() ? "1234 5678 9012" : "SR0001");
        box->pressReturn();
    }
    envelopes = forwarder->count(Kind::Envelope);
    ASSERT_TRUE(engine::TouchInjector::tap(card->getFrame()->getChildByTag(PaymentPanelDialog::kTagSendButton)));
    ASSERT_TRUE(answered(envelopes));

    // The answer to the card check has already arrived, so the newest request the server holds is
    // the card itself.
    const DravoMessage sent = server.requestMessages().back();
    // The spaces typed into the code are expected to reach the server unchanged.
    EXPECT_EQ(sent.paymentmsg().verifypurchaserequest().code(), "1234 5678 9012");
    EXPECT_EQ(sent.paymentmsg().verifypurchaserequest().serial(), "SR0001");
    EXPECT_EQ(sent.paymentmsg().verifypurchaserequest().telco(), VTT);
    EXPECT_EQ(sent.paymentmsg().verifypurchaserequest().username(), "Lan");
    // The notice belongs to the screen beneath, so the shop must not carry one of its own.
    EXPECT_EQ(shop->getChildByTag(SceneBase::kTagError), nullptr);
    engine::Node* notice = main->getChildByTag(SceneBase::kTagError);
    ASSERT_NE(notice, nullptr);
    bool shown = false;
    for (engine::ui::Text* text : engine::NodeQuery::findAllByType<engine::ui::Text>(notice)) {
        shown = shown || text->getString() == "The card was used already";
    }
    EXPECT_TRUE(shown);
}
