/*
 * Gives shop tests a screen on which shop dialogs can be laid out and driven without the real art
 * or a server. The constructor registers sprite frames by name and size, writes a few pictures as
 * files and points the resource root at them, so this is done before a test creates a dialog. From
 * there a test builds packages or sends a whole shop answer, puts a dialog on the screen with
 * show(), and reads back what went out: product requests, purchase verifications and analytics
 * events.
 */
#pragma once

#include <string>
#include <vector>

#include "Controller/NewPaymentController/GetPackageInfoResponseObj.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/PackageInfoObj.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "payment.pb.h"
#include "scenes/SceneTestBed.h"
#include "support/ImageFixtures.h"

// The screen test bed with the shop's pictures registered at the sizes of the placeholder art,
// the default banner picture on disk, and builders for shop data and packages.
class ShopTestBed : public SceneTestBed {
protected:
    // Sizes under which the shop's back frame and package tiles are registered, kept as constants
    // so that tests can work out positions from them.
    static constexpr float kFrameWidth = 960.0f;
    static constexpr float kFrameHeight = 340.0f;
    static constexpr float kTileWidth = 180.0f;
    static constexpr float kTileHeight = 230.0f;

    ShopTestBed() {
        frame("back_frame.png", kFrameWidth, kFrameHeight);
        frame("back_frame_separatedLine.png", 4.0f, 300.0f);
        for (const char* name :
             {"inapp_itemFrame.png", "inapp_itemFrame_tap.png", "sms_itemFrame.png", "sms_itemFrame_tap.png"}) {
            frame(name, kTileWidth, kTileHeight);
        }
        for (const char* name : {"iap_0_99.png", "iap_2_99.png", "iap_4_99.png", "iap_9_99.png", "iap_19_99.png",
                                 "iap_49_99.png", "iap_99_99.png"}) {
            frame(name, 120.0f, 80.0f);
        }
        frame("icon_Mcoin_shop.png", 40.0f, 40.0f);
        frame("icon_khuyenmai_inapp.png", 70.0f, 70.0f);
        frame("icon_khuyenmai_thecao2.png", 60.0f, 30.0f);
        frame("icon_khuyenmai_topbar.png", 50.0f, 30.0f);
        frame("textbox_thecao.png", 342.0f, 46.0f);
        frame("report_dropdownButton.png", 342.0f, 46.0f);
        frame("report_dropdownButton_tap.png", 342.0f, 46.0f);
        frame("report_dropdownButton_arrow.png", 24.0f, 16.0f);
        frame("report_dropdownMenu.png", 342.0f, 200.0f);
        frame("button_square_blue.png", 125.0f, 50.0f);
        frame("button_square_blue_tap.png", 125.0f, 50.0f);
        frame("dialog_popup_line.png", 300.0f, 2.0f);
        frame("icon_chip_new.png", 30.0f, 30.0f);
        frame("new_icon_coin.png", 32.0f, 32.0f);
        frame("new_icon_gold.png", 36.0f, 36.0f);
        frame("button_circle_red.png", 60.0f, 60.0f);
        frame("button_circle_redtap.png", 60.0f, 60.0f);
        // These pictures are written as real PNG files, unlike the frames above, which are
        // registered with a size and no image data.
        folder.write(kBannerPicture, ImageFixtures::png(400, 200));
        folder.write("Image/report_dropdownMenu_option.png", ImageFixtures::png(342, 50));
        folder.write("Image/report_dropdownMenu_optionTap.png", ImageFixtures::png(342, 50));
        // From here on file names such as kBannerPicture are looked up in the test's own folder.
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
    }

    static constexpr const char* kBannerPicture = "NewEvent/event_banner_full.png";

    static void frame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance()->registerFrame(name, engine::Size(width, height));
    }

    // The price is text as displayed and the exchange price a number; neither is derived from the
    // other. With the id "p0" the package is named "name-p0", costs "10.000" and exchanges for
    // 50000.
    static PackageInfo packageInfo(const std::string& id, PurchaseType type, const std::string& price = "10.000",
                                   long long exchangePrice = 50000, int promotion = 0, Telco telco = VTT) {
        PackageInfo info;
        info.set_packageid(id);
        info.set_packagename("name-" + id);
        info.set_telco(telco);
        info.set_type(type);
        info.set_price(price);
        info.set_exchangeprice(exchangePrice);
        // A promotion of 0 is left unset rather than stored as 0, so the message looks like one
        // from a server that sent no promotion.
        if (promotion != 0) info.set_promotion(promotion);
        return info;
    }
    static engine::RefVector<PackageInfoObj> packages(const std::vector<PackageInfo>& infos) {
        engine::RefVector<PackageInfoObj> list;
        // Copied on purpose: create() takes a pointer to a message that is not const, which the
        // elements of the const vector cannot give.
        for (PackageInfo info : infos) {
            PackageInfoObj* package = PackageInfoObj::create(&info);
            // The list takes its own reference, and the release after it drops the one from
            // create(), so the list alone keeps the package alive.
            list.pushBack(package);
            package->release();
        }
        return list;
    }
    // The ids count up from "p0", so three packages are p0, p1 and p2; a count of 0 gives an empty
    // list.
    static engine::RefVector<PackageInfoObj> packagesOf(PurchaseType type, size_t count) {
        std::vector<PackageInfo> infos;
        for (size_t i = 0; i < count; ++i) infos.push_back(packageInfo("p" + std::to_string(i), type));
        return packages(infos);
    }

    // The server's shop answer arrives (the controller keeps it and posts it).
    void serverSendsShopData(const GetPackageInfoResponse& response) {
        PaymentMessage answer;
        answer.set_command(GET_PACKAGE_INFO);
        *answer.mutable_packageinforesponse() = response;
        serverSends(PAYMENT_CMD, answer);
    }
    // Reads what the payment controller holds, so it is meant to be called after
    // serverSendsShopData() has delivered an answer.
    static GetPackageInfoResponseObj* shopData() { return NewPaymentController::getInstance()->getPaymentInfo(); }

    // The dialog on the screen at its centre, as the shop places it (scale 1 at this height).
    template <class Dialog>
    Dialog* show(Dialog* dialog) {
        dialog->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        screen->addChild(dialog, 100, 1001);
        // One frame passes before the dialog is handed back, so a test sees it after its first
        // update on the screen.
        step();
        return dialog;
    }

    // Reads the calls made to the host platform, not messages to the server; ids stay in the order
    // of the calls, and a repeated request appears twice.
    std::vector<std::string> productRequests() {
        std::vector<std::string> ids;
        for (const host::ChannelMessage& message : client.host().channelMessages("requestProductID")) {
            ids.push_back(message.params().text("productID"));
        }
        return ids;
    }
    std::vector<PaymentMessage> sentVerifications() const {
        std::vector<PaymentMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            // Both checks are needed: the envelope type picks the payment messages, and the
            // command tells a verification from other payment traffic such as the request for
            // packages.
            if (envelope.msgtype() == PAYMENT_CMD && envelope.paymentmsg().command() == VERIFY_PURCHASED) {
                sent.push_back(envelope.paymentmsg());
            }
        }
        return sent;
    }
    // Pairs an event's name with its parameter value, in logged order, so a test can compare the
    // whole list with one expected value.
    static std::vector<std::pair<std::string, std::string>> analytics() {
        std::vector<std::pair<std::string, std::string>> found;
        for (const firebase::Analytics::Event& event : firebase::Analytics::shared().events()) {
            found.emplace_back(event.name, event.parameterValue);
        }
        return found;
    }
    static std::string labelText(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        // The marker turns a missing node or one of another type into a readable mismatch instead
        // of a crash, and keeps it apart from a label whose text is empty.
        return label != nullptr ? label->getString() : "<no label>";
    }
};
