/*
 * Builds payment messages by hand, turns them into the client's shop objects and checks how
 * packages are sorted into options, tabs and network lists and how their texts are formed. Nothing
 * is sent and no dialog is shown. Objects made with create() are reference counted and must be
 * released: tests release a package once they have added it, and the ShopData wrapper releases a
 * whole response. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/LanguageObj.h"
#include "Controller/NewPaymentController/GetPackageInfoResponseObj.h"
#include "Controller/NewPaymentController/PackageInfoObj.h"
#include "Controller/NewPaymentController/PaymentBuyChipInfo.h"
#include "Controller/NewPaymentController/PaymentCardInfo.h"
#include "Controller/NewPaymentController/PaymentCashOutInfo.h"
#include "Controller/NewPaymentController/PaymentInAppInfo.h"
#include "Controller/NewPaymentController/PaymentMoMoInfo.h"
#include "Controller/NewPaymentController/PaymentSmsInfo.h"
#include "Controller/NewPaymentController/PaymentWapInfo.h"
#include "Controller/NewPaymentController/VerifyPurchaseResponseObj.h"
#include "payment.pb.h"

namespace {

// Derives name and price from the id, so a test names just the fields it is about. The default is
// a VTT package without promotion.
PackageInfo packageInfo(const std::string& id, PurchaseType type, Telco telco = VTT, int promotion = 0,
                        long long exchangePrice = 0) {
    PackageInfo info;
    info.set_packageid(id);
    info.set_packagename("name-" + id);
    info.set_telco(telco);
    info.set_type(type);
    info.set_price("price-" + id);
    info.set_exchangeprice(exchangePrice);
    // A promotion of 0 leaves the field unset in the message, while a negative one such as -5 is
    // written.
    if (promotion != 0) info.set_promotion(promotion);
    return info;
}

// A package as the client holds it; the caller releases it.
PackageInfoObj* package(const std::string& id, PurchaseType type, Telco telco = VTT, int promotion = 0,
                        long long exchangePrice = 0) {
    // The message lives only until this function returns; the caller works with the object made
    // from it.
    PackageInfo info = packageInfo(id, type, telco, promotion, exchangePrice);
    return PackageInfoObj::create(&info);
}

// Owns the shop object of one response and releases it at the end of the scope, even when a failed
// ASSERT leaves the test early. Lists read through it should not be used after that.
struct ShopData {
    explicit ShopData(const GetPackageInfoResponse& response) {
        // create() is given the address of a copy that can be changed, so the caller's response
        // stays as it was.
        GetPackageInfoResponse copy = response;
        data = GetPackageInfoResponseObj::create(&copy);
    }
    ~ShopData() { data->release(); }
    GetPackageInfoResponseObj* operator->() const { return data; }
    GetPackageInfoResponseObj* data;
};

// The position of a flag is its meaning, so flags can be left off only at the end. A shorter
// vector gives a response with fewer status entries.
GetPackageInfoResponse withStatus(const std::vector<bool>& flags) {
    GetPackageInfoResponse response;
    for (bool flag : flags) response.add_status(flag);
    return response;
}

// A template, so that it takes whatever list type an option returns; the order of the list is kept
// and becomes part of the check.
template <class List>
std::vector<std::string> ids(const List& list) {
    std::vector<std::string> found;
    for (PackageInfoObj* item : list) found.push_back(item->getPackageID());
    return found;
}

// Reads the tabs in the order the shop lists them, so comparing the result checks the order as
// well as the choice.
std::vector<int> tabTypes(const GetPackageInfoResponseObj* data) {
    std::vector<int> types;
    for (PaymentInfo* tab : data->getListPaymentInfo()) types.push_back(tab->getPurchaseType());
    return types;
}

TEST(ShopDataTest, TheStatusFlagsByPositionDecideTheTabsInTheFixedTabOrder) {
    // Status positions: in-app, buy gold, wap, cash-out, card, SMS, MoMo.
    struct Case {
        std::vector<bool> status;
        std::vector<int> tabs;
    };
    // The tab order does not follow the status positions: {false, true, false, true} sets buy gold
    // at position 1 and cash-out at position 3, yet CASH_OUT is listed before BUY_CHIPS.
    const Case cases[] = {
        {{true, true, true, true, true, true, true}, {SMS, CARD, INAPP_CONSUMABLE, WAP, CASH_OUT, BUY_CHIPS, MOMO}},
        {{true, false, false, false, true, true, false}, {SMS, CARD, INAPP_CONSUMABLE}},
        {{false, false, false, false, false, false, true}, {MOMO}},
        {{false, true, false, true}, {CASH_OUT, BUY_CHIPS}},  // the missing flags read false
        {{}, {}},
    };
    for (const Case& c : cases) {
        ShopData data(withStatus(c.status));
        EXPECT_EQ(tabTypes(data.data), c.tabs) << testing::PrintToString(c.status);
    }
}

// Sends packages for all seven options but sets just the in-app flag. Sorting packages and listing
// tabs are thus checked apart: every option is filled, and one tab appears.
TEST(ShopDataTest, PackagesGoToTheOptionOfTheirTypeAndAnOptionIsListedOnlyByItsFlag) {
    GetPackageInfoResponse response = withStatus({true, false, false, false, false, false, false});
    *response.add_packageinfo() = packageInfo("store-1", INAPP_CONSUMABLE);
    *response.add_packageinfo() = packageInfo("store-2", INAPP_NONCONSUMABLE);
    *response.add_packageinfo() = packageInfo("gold-1", BUY_CHIPS);
    *response.add_packageinfo() = packageInfo("wing-1", WAP);
    *response.add_packageinfo() = packageInfo("out-1", CASH_OUT);
    *response.add_packageinfo() = packageInfo("qr-1", MOMO);
    *response.add_packageinfo() = packageInfo("card-1", CARD, VMS);
    *response.add_packageinfo() = packageInfo("sms-1", SMS, VNP);
    response.set_url("https://pay.example.com/top-up?u=%s");
    response.set_banner("https://pay.example.com/banner.png");
    response.set_wingid("0123 456");
    ShopData data(response);

    // Both in-app types share one list, in the order they arrived.
    EXPECT_EQ(ids(data->getPaymentInAppInfo()->getListItem()), (std::vector<std::string>{"store-1", "store-2"}));
    EXPECT_EQ(ids(data->getPaymentaBuyChipInfo()->getListItem()), std::vector<std::string>{"gold-1"});
    EXPECT_EQ(ids(data->getPaymentaWapInfo()->getListItem()), std::vector<std::string>{"wing-1"});
    EXPECT_EQ(ids(data->getPaymentaCashOutInfo()->getListItem()), std::vector<std::string>{"out-1"});
    EXPECT_EQ(ids(data->getPaymentMoMoInfo()->getListItem()), std::vector<std::string>{"qr-1"});
    EXPECT_EQ(ids(data->getPaymentCardInfo()->getListTelcoMobi()), std::vector<std::string>{"card-1"});
    EXPECT_EQ(ids(data->getPaymentSmsInfo()->getListTelcoVina()), std::vector<std::string>{"sms-1"});
    EXPECT_EQ(tabTypes(data.data), std::vector<int>{INAPP_CONSUMABLE}) << "options with packages but no flag stay off";
    EXPECT_EQ(data->getUrl(), "https://pay.example.com/top-up?u=%s");
    EXPECT_EQ(data->getBanner(), "https://pay.example.com/banner.png");
    EXPECT_EQ(data->getWingID(), "0123 456");

    // These compare pointers: the lookup has to return the very object the getter returns, not an
    // equal one.
    EXPECT_EQ(data->getPaymentInfoWithType(INAPP_CONSUMABLE), data->getPaymentInAppInfo());
    EXPECT_EQ(data->getPaymentInfoWithType(INAPP_NONCONSUMABLE), data->getPaymentSmsInfo())
        << "type 2 joins the in-app list but looks up the SMS option";
    EXPECT_EQ(data->getPaymentInfoWithType(SMS), data->getPaymentSmsInfo());
    EXPECT_EQ(data->getPaymentInfoWithType(MOMO), data->getPaymentMoMoInfo());
}

// The opposite case: flags without packages. A tab can therefore be listed while its lists are
// empty, and code that shows it has to cope with that.
TEST(ShopDataTest, AnAnswerWithoutPackagesStillListsEveryOptionWhoseFlagIsSet) {
    ShopData data(withStatus({true, true, true, true, true, true, true}));
    EXPECT_EQ(data->getListPaymentInfo().size(), 7u);
    EXPECT_TRUE(data->getPaymentInAppInfo()->getListItem().empty());
    EXPECT_TRUE(data->getPaymentCardInfo()->getListTelco().empty());
    EXPECT_TRUE(data->getPaymentCardInfo()->getListNetworkProviderObj().empty());
    EXPECT_TRUE(data->getPaymentSmsInfo()->getListTelco().empty());
}

TEST(ShopDataTest, TheLastPackageAddedDecidesTheOptionsPromotionMarkEvenWithoutAList) {
    struct Case {
        std::vector<int> promotions;
        bool marked;
    };
    // With {10, 0} the mark ends up off although one package has a promotion, because each added
    // package overwrites it. A negative promotion does not set it.
    for (const Case& c : {Case{{10, 0}, false}, Case{{0, 10}, true}, Case{{-5}, false}}) {
        PaymentInAppInfo* store = PaymentInAppInfo::create();
        PaymentSmsInfo* sms = PaymentSmsInfo::create();
        for (int promotion : c.promotions) {
            // One object goes into both options, and the test then gives up just its own
            // reference.
            PackageInfoObj* item = package("p", INAPP_CONSUMABLE, VTT, promotion);
            store->addData(item);
            sms->addData(item);
            item->release();
        }
        EXPECT_EQ(store->getShowPromotion(), c.marked) << testing::PrintToString(c.promotions);
        EXPECT_EQ(sms->getShowPromotion(), c.marked) << testing::PrintToString(c.promotions);
        store->release();
        sms->release();
    }

    PaymentCardInfo* card = PaymentCardInfo::create();
    // 0 and 10 are the nearest values on either side of the accepted range 1 to 9. They are set on
    // the client object after it has been created from a valid network.
    for (int telco : {0, 10}) {
        PackageInfoObj* stray = package("stray", CARD, VTT, 15);
        stray->setTelco(static_cast<Telco>(telco));
        card->addData(stray);
        stray->release();
    }
    EXPECT_TRUE(card->getListNetworkProviderObj().empty()) << "a network outside 1 to 9 joins no list";
    // The promotion of 15 still counts, so the mark is updated even for a package that no list
    // takes.
    EXPECT_TRUE(card->getShowPromotion());
    card->release();
}

TEST(ShopDataTest, SmsNetworkTabsAreMobiViettelAndVinaInThatOrderWhenTheyHavePackages) {
    struct Case {
        std::vector<Telco> networks;
        std::vector<int> tabs;
    };
    // The packages are added in another order than the tabs appear: VNP, VTT, VMS gives VMS, VTT,
    // VNP. VCOIN and BIT never get an SMS tab, so a response with just those two yields none.
    const Case cases[] = {
        {{VNP, VTT, VMS, VCOIN}, {VMS, VTT, VNP}},
        {{VNP, VTT}, {VTT, VNP}},
        {{VCOIN, BIT}, {}},
    };
    for (const Case& c : cases) {
        PaymentSmsInfo* sms = PaymentSmsInfo::create();
        for (Telco telco : c.networks) {
            PackageInfoObj* item = package("sms", SMS, telco);
            sms->addData(item);
            item->release();
        }
        std::vector<int> tabs;
        for (PaymentInfo* tab : sms->getListTelco()) {
            tabs.push_back(tab->getTelco());
            // A network tab is told apart by its telco alone; its purchase type stays 0 and it
            // carries no promotion mark.
            EXPECT_EQ(tab->getPurchaseType(), 0);
            EXPECT_FALSE(tab->getShowPromotion());
        }
        EXPECT_EQ(tabs, c.tabs);
        sms->release();
    }
}

TEST(ShopDataTest, CardNetworksComeInTheDialogsOrderWithTheFirstPackagesPromotion) {
    PaymentCardInfo* card = PaymentCardInfo::create();
    // VMS comes first and has two packages, 10 and then 0. It must still be listed after VTT and
    // keep the 10: here the first package decides, unlike the option's own mark, where the last
    // one does.
    for (const auto& [telco, promotion] : std::vector<std::pair<Telco, int>>{{VMS, 10}, {VMS, 0}, {VTT, 0}, {BIT, 5}}) {
        PackageInfoObj* item = package("card", CARD, telco, promotion);
        card->addData(item);
        item->release();
    }
    std::vector<std::string> names;
    std::vector<int> promotions;
    std::vector<int> telcos;
    for (NetworkProviderObj* provider : card->getListNetworkProviderObj()) {
        names.push_back(provider->getNetworkProviderName());
        promotions.push_back(provider->getPromotion());
        telcos.push_back(provider->getTelco());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Thẻ cào Viettel", "Thẻ cào Mobi", "Thẻ cào Bit"}));
    EXPECT_EQ(promotions, (std::vector<int>{0, 10, 5}));
    EXPECT_EQ(telcos, (std::vector<int>{VTT, VMS, BIT}));
    // A size of 1 tells the lists apart, since VTT has one package and VMS has two.
    EXPECT_EQ(card->getListTelco().size(), 1u) << "the Viettel list comes first";
    card->release();

    // Without VTT packages the card option falls back to the first network that has some, here
    // BIT.
    PaymentCardInfo* bitOnly = PaymentCardInfo::create();
    PackageInfoObj* item = package("bit-1", CARD, BIT);
    bitOnly->addData(item);
    // The id is read from the list after this release, so the option has to keep a reference of
    // its own.
    item->release();
    EXPECT_EQ(ids(bitOnly->getListTelco()), std::vector<std::string>{"bit-1"});
    ASSERT_EQ(bitOnly->getListNetworkProviderObj().size(), 1u);
    EXPECT_EQ(bitOnly->getListNetworkProviderObj().front()->getNetworkProviderName(), "Thẻ cào Bit");
    // An empty package list gives null instead of a provider, so a network without packages has no
    // entry to show.
    EXPECT_EQ(bitOnly->createNetworkProviderObj(PaymentTelcoInfo::List(), "none", VTT), nullptr);
    bitOnly->release();
}

TEST(ShopDataTest, PackageTextsGroupTheExchangePriceWithoutSignAndShowThePromotion) {
    struct Case {
        long long exchangePrice;
        int promotion;
        const char* amount;
        const char* badge;
    };
    // The sign is dropped from the text only: -50000 reads "50.000" while getExchangePrice() still
    // returns -50000. The third amount does not fit into 32 bits. A promotion of 0 still gives
    // "+0%", so hiding the badge is left to the code that shows it, and values above 100 are not
    // capped.
    const Case cases[] = {
        {1234567, 20, "1.234.567", "+20%"},
        {-50000, 0, "50.000", "+0%"},
        {9000000000LL, 101, "9.000.000.000", "+101%"},
    };
    for (const Case& c : cases) {
        PackageInfoObj* item = package("p", CARD, VTT, c.promotion, c.exchangePrice);
        EXPECT_EQ(item->getTextExchangePrice(), c.amount);
        EXPECT_EQ(item->getTextPromotion(), c.badge);
        EXPECT_EQ(item->getExchangePrice(), c.exchangePrice);
        item->release();
    }
}

TEST(ShopDataTest, AVerificationAnswerWithOnlyItsVerdictReadsFreeMoneyZeroesAndAnEmptyText) {
    VerifyPurchaseResponse response;
    // The verdict is the only field set, so every other getter has to supply its default.
    response.set_issuccess(true);
    VerifyPurchaseResponseObj* verdict = VerifyPurchaseResponseObj::create(&response);
    EXPECT_TRUE(verdict->getHasSuccess());
    EXPECT_EQ(verdict->getMoneyType(), FREE_MONEY);
    EXPECT_EQ(verdict->getTotalMoney(), 0);
    EXPECT_EQ(verdict->getDeltaMoney(), 0);
    // The message object exists even when the answer has no text, so its string can be read
    // without a null check. ASSERT stops the test here, before the next line would use a null
    // pointer.
    ASSERT_NE(verdict->getMsg(), nullptr);
    EXPECT_EQ(verdict->getMsg()->getString(), "");
    verdict->release();
}

}  // namespace
