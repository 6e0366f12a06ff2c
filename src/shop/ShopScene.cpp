/*
 * Runs the shop as a layer over another screen: it requests the shop data on construction, builds
 * its content when the data arrives as a notification, and slides out to the right on back. Each
 * accepted answer replaces what the last one built, either with the tabbed shop or with the plain
 * package list. A tab opens one payment dialog, and these dialogs share a tag so that the next can
 * replace the last. Their callbacks lead through confirmations to the payment controller or the
 * phone. Once closing_ is set, arriving data builds nothing and further back presses do nothing.
 */
#include "shop/ShopScene.h"

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPaymentController/GetPackageInfoResponseObj.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/PaymentBuyChipInfo.h"
#include "Controller/NewPaymentController/PaymentCardInfo.h"
#include "Controller/NewPaymentController/PaymentCashOutInfo.h"
#include "Controller/NewPaymentController/PaymentInAppInfo.h"
#include "Controller/NewPaymentController/PaymentMoMoInfo.h"
#include "Controller/NewPaymentController/PaymentSmsInfo.h"
#include "Controller/NewPlayerController/GameSettingObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NotificationCodes.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "shop/DialogBuyChips.h"
#include "shop/DialogCashOut.h"
#include "shop/DialogListPurchase.h"
#include "shop/DialogTheCao.h"
#include "shop/DialogWap.h"
#include "shop/New_shop_res.h"
#include "shop/ShopConfirmation.h"
#include "ui/BaseDialog.h"
#include "ui/DialogFrameSupport.h"
#include "ui/NewDialogYesNo.h"

namespace {

using engine::Size;
using engine::Vec2;

const char* const kTitleFont = "arial";
const char* const kRowFont = "fonts/Roboto-Regular.ttf";
constexpr float kTitleFontSize = 30.0f;
constexpr float kTabFontSize = 30.0f;
constexpr float kBadgeFontSize = 20.0f;
constexpr float kRowFontSize = 22.0f;
constexpr float kBuyFontSize = 22.0f;
constexpr float kTabHeight = 61.0f;
constexpr float kTabBarWidthFactor = 1.15f;
constexpr int kBarZOrder = 100;
constexpr int kDialogZOrder = 100;
// The Wing panel is drawn above the tab bar's depth, while the other payment dialogs share the
// bar's depth of 100 and cover it only by being added later.
constexpr int kWingDialogZOrder = 1100;
constexpr int kBuyButtonTag = 1;
const engine::Color4B kTitleOutline = engine::Color4B::YELLOW;
const engine::Color4B kTabOutline = engine::Color4B::ORANGE;
// The placeholder in an SMS package's text that smsContent replaces with the player's user name.
const char* const kUserNameField = "{username}";

struct TabInfo {
    int tabId;
    PurchaseType type;
    const char* caption;
};

// The purchase-type tabs by purchase type (types 2 and any unknown have none).
constexpr TabInfo kTypeTabs[] = {
    {ShopScene::kTabSms, SMS, "SMS"},
    {ShopScene::kTabCard, CARD, "CARD"},
    {ShopScene::kTabInApp, INAPP_CONSUMABLE, "IN APP"},
    {ShopScene::kTabWing, WAP, "WING MONEY"},
    {ShopScene::kTabCashOut, CASH_OUT, "CASH OUT"},
    {ShopScene::kTabBuyGold, BUY_CHIPS, "BUY GOLD"},
    {ShopScene::kTabMoMo, MOMO, "MOMO"},
};

const TabInfo* tabOfType(PurchaseType type) {
    for (const TabInfo& tab : kTypeTabs) {
        if (tab.type == type) return &tab;
    }
    return nullptr;
}

const TabInfo* tabOfId(int tabId) {
    for (const TabInfo& tab : kTypeTabs) {
        if (tab.tabId == tabId) return &tab;
    }
    return nullptr;
}

struct NetworkTab {
    Telco telco;
    int tabId;
    const char* normal;
    const char* highlighted;
};

// These pictures are passed to Scale9Sprite::create by path, unlike the purchase tabs, whose
// pictures are looked up by sprite-frame name. A network without an entry here gets no tab.
constexpr NetworkTab kNetworkTabs[] = {
    {VMS, ShopScene::kTabMobifone, "Shop/tab_mobifone.png", "Shop/tab_mobifone_selected.png"},
    {VTT, ShopScene::kTabViettel, "Shop/tab_viettel.png", "Shop/tab_viettel_selected.png"},
    {VNP, ShopScene::kTabVinaphone, "Shop/tab_vinaphone.png", "Shop/tab_vinaphone_selected.png"},
};

const NetworkTab* networkTabOf(Telco telco) {
    for (const NetworkTab& tab : kNetworkTabs) {
        if (tab.telco == telco) return &tab;
    }
    return nullptr;
}

std::string text(const char* key) { return LanguageHelper::getInstance()->getString(key); }

void playTapSound() { DialogFrameSupport::playTapSound(); }

float heightRatio() { return Utility::getHeightRatio(); }

// Walks the whole tree below root and marks each text node whose string equals `shown` exactly.
// The caller must therefore pass the very string it gave the dialog; a changed or shortened one
// would match nothing.
void markTextSecret(engine::Node* root, const std::string& shown) {
    for (engine::Node* child : root->getChildren()) {
        auto* textNode = dynamic_cast<engine::ui::Text*>(child);
        if (textNode != nullptr && textNode->getString() == shown) textNode->setSecret(true);
        markTextSecret(child, shown);
    }
}

template <class Built>
void removeBuilt(Built*& node) {
    if (node != nullptr) node->removeFromParentAndCleanup(true);
    node = nullptr;
}

}  // namespace

// ---- construction, closing, destruction ----

ShopScene* ShopScene::create() {
    auto* shop = new ShopScene();
    if (!shop->init()) {
        shop->release();
        return nullptr;
    }
    shop->autorelease();
    return shop;
}

// Runs before init, so the shop's sprite frames are in the cache by the time createBackground and
// createButton look them up by name. The in-shop setting raised here is lowered again in
// callbackAction, at the end of the slide.
ShopScene::ShopScene() {
    sceneType = kSceneShop;
    TexturePacker::New_shop_res::addSpriteFramesToCache();
    engine::Settings::getInstance()->setBool(kInShopKey, true);
    PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_ShopScene());
    NewPaymentController::getInstance()->requestShopData();
}

ShopScene::~ShopScene() { shopData_.reset(); }

bool ShopScene::init() {
    if (!SceneBase::init()) return false;
    createBackground();
    createButton();
    createEventListener();
    return true;
}

// The background is stretched on each axis separately to fill the visible area, so its proportions
// may change; a 1000 by 500 picture on a 1200 by 750 area gets scales 1.2 and 1.5. The size check
// keeps an empty picture from causing a division by zero. The top bar hangs from its upper edge
// and keeps its own height while its width follows the screen.
void ShopScene::createBackground() {
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("main_background.png");
    const Size picture = background->getContentSize();
    if (picture.width > 0.0f && picture.height > 0.0f) {
        background->setScaleX(visibleSize.width / picture.width);
        background->setScaleY(visibleSize.height / picture.height);
    }
    background->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(background, 0);

    engine::Scale9Sprite* topBar = engine::Scale9Sprite::createWithSpriteFrameName("topbar.png");
    topBar->setAnchorPoint(Vec2(0.5f, 1.0f));
    topBar->setContentSize(Size(visibleSize.width, topBar->getContentSize().height));
    topBar->setPosition(visibleSize.width / 2.0f, visibleSize.height);
    addChild(topBar, 1);
}

void ShopScene::createButton() {
    engine::ui::ControlButton* back = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName("button_back.png"),
        engine::Scale9Sprite::createWithSpriteFrameName("button_back_tap.png"), this, &ShopScene::touchUpButton);
    back->setPosition(back->getContentSize().width / 2.0f + 20.0f, visibleSize.height - 42.0f * heightRatio());
    addChild(back, 1, kTagBackButton);

    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* title =
        engine::Label::createWithSystemFont(getTextWithLanguageKey("CỬA HÀNG"), kTitleFont, kTitleFontSize);
    title->setTextColor(engine::Color4B::WHITE);
    title->enableOutline(kTitleOutline, 1);
    title->setAnchorPoint(Vec2(0.0f, 0.5f));
    // Khmer text gets a fixed box 48 points high and sits 7 points lower than the back button's
    // centre; other languages use the label's natural size, level with the button.
    const bool khmer = language->isLanguageKhmer();
    if (khmer) title->setDimensions(0.0f, 48.0f);
    title->setPosition(80.0f, back->getPositionY() - (khmer ? 7.0f : 0.0f));
    addChild(title, 0);
}

void ShopScene::createEventListener() {
    // The screen beneath gets no touch while the shop is up.
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ShopScene::touchUpButton(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    playTapSound();
    if (static_cast<engine::Node*>(sender)->getTag() == kTagBackButton) eventBack();
}

// An open SMS confirmation takes the back key first: it is removed without its Yes being run, and
// the shop stays. Otherwise the key closes the shop as the back button does. Presses during the
// slide are ignored here already, so that they don't remove a dialog from a shop that is leaving.
void ShopScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* /*event*/) {
    if (key != engine::EventKeyboard::KeyCode::Back || closing_) return;
    if (BaseDialog* confirmation = findOpenConfirmation(kTagConfirmSms)) {
        removeChild(confirmation);
        return;
    }
    eventBack();
}

// Answered confirmations stay children with their tag, emptied: only an open one counts.
BaseDialog* ShopScene::findOpenConfirmation(int tag) const {
    // Only direct children are searched, which is where openConfirmation adds its dialogs. The
    // cast skips a child that carries the same tag without being a dialog, and the touch flag
    // tells an open dialog from an answered one.
    for (engine::Node* child : getChildren()) {
        auto* dialog = dynamic_cast<BaseDialog*>(child);
        if (child->getTag() == tag && dialog != nullptr && dialog->isTouchEnabled()) return dialog;
    }
    return nullptr;
}

void ShopScene::eventBack() {
    // One close: a second back while sliding out changes nothing.
    if (closing_) return;
    closing_ = true;
    // Only the children's listeners are switched off. The shop's own touch listener stays enabled
    // and goes on swallowing touches, so a tap during the slide reaches neither a shop button nor
    // the screen beneath.
    for (engine::Node* child : getChildren()) stopControls(child);
    const float windowWidth = engine::Director::getInstance()->getWinSize().width;
    // The removal waits for the end of the slide, because callbackAction takes the sprite frames
    // out of the cache and may destroy the shop.
    runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, Vec2(windowWidth, 0.0f)),
                                       engine::CallFunc::create([this] { callbackAction(); })));
}

// Listeners are found node by node, so the walk has to visit the whole subtree; switching off a
// parent's listeners alone would leave the buttons inside it live. Nothing turns them on again,
// since the shop is removed after the slide.
void ShopScene::stopControls(engine::Node* root) {
    for (engine::EventListener* listener : engine::EventDispatcher::getInstance()->getListenersForTarget(root)) {
        listener->setEnabled(false);
    }
    for (engine::Node* child : root->getChildren()) stopControls(child);
}

void ShopScene::callbackAction() {
    removeTexture();
    retain();  // the last line below still runs on this object
    // The parent may hold the last other reference, in which case the removal alone would destroy
    // the shop. The extra reference postpones that to the release at the end, after which no
    // member may be touched.
    removeFromParentAndCleanup(true);
    engine::Settings::getInstance()->setBool(kInShopKey, false);
    release();
}

void ShopScene::removeTexture() {
    TexturePacker::New_shop_res::removeSpriteFramesFromCache();
    SceneBase::removeTexture();
}

// ---- notifications ----

void ShopScene::notification(int code, engine::Ref* payload) {
    switch (code) {
        case kNewNotify_Shop_PackageInfo:
            receiveShopData(payload);
            break;
        // The screen beneath is registered too and shows these.
        case kNewNotify_ShowError:
        // These codes stop here instead of falling through to SceneBase, so that one notification
        // isn't shown twice, once by each screen.
        case kNewNotify_DialogUpdateMoney:
        case kNewNotify_ServerMessage:
        case kNewNotify_Player_ActiveAccount:
            break;
        default:
            SceneBase::notification(code, payload);
            break;
    }
}

// Entry point for every answer to the shop-data request, and it may run more than once in the
// shop's life. A payload of another type is logged and leaves the present content alone, as does
// an answer that arrives during the slide. Otherwise the new data is stored first, since the
// builders read it from shopData_, then the old content goes and the new is built.
void ShopScene::receiveShopData(engine::Ref* payload) {
    auto* data = dynamic_cast<GetPackageInfoResponseObj*>(payload);
    if (data == nullptr) {
        engine::Log::write("ShopScene: shop-data notification without its data; ignored");
        return;
    }
    if (closing_) {
        engine::Log::write("ShopScene: shop data while sliding out; nothing built");
        return;
    }
    shopData_.reset(data);
    removeShopContent();
    if (NewPlayerController::getInstance()->getGameSettingObj()->getEnableNewShop()) {
        createNewShop();
        return;
    }
    // The order matters: the network panel takes its size and place from the tab bar, and choosing
    // the first tab may at once need the network tabs. If no option had a known type, typeTabs_ is
    // empty and no dialog opens.
    createTypePurchaseBar();
    createPanelProvider();
    if (!typeTabs_.empty()) chosePurchaseType(typeTabs_.front()->getTag());
}

// Takes down whatever either shop layout built, so it also works when nothing was built or when
// the setting changed between two answers. The button lists are emptied together with the nodes,
// or later choices would act on buttons that are no longer shown. Open confirmations stay: their
// answers hold copies of ids and texts and don't depend on the replaced data.
void ShopScene::removeShopContent() {
    removeBuilt(tabBar_);
    removeBuilt(networkPanel_);
    removeBuilt(newShopList_);
    typeTabs_.clear();
    networkTabs_.clear();
    removeChildByTag(kTagPaymentDialog);
}

// ---- tab bar and network panel ----

void ShopScene::createTypePurchaseBar() {
    const engine::RefVector<PaymentInfo> options = shopData_->getListPaymentInfo();
    if (options.empty()) return;
    tabBar_ = engine::Scale9Sprite::createWithSpriteFrameName("tab_bar.png");
    const Size picture = tabBar_->getContentSize();
    tabBar_->setContentSize(Size(picture.width * kTabBarWidthFactor, picture.height));
    const Size bar = tabBar_->getContentSize();
    tabBar_->setPosition(visibleSize.width / 2.0f, visibleSize.height - (bar.height / 2.0f + 100.0f) * heightRatio());
    addChild(tabBar_, kBarZOrder);

    LanguageHelper* language = LanguageHelper::getInstance();
    // The bar is divided by the number of options, including those without a known tab, so an
    // unknown type leaves a gap rather than moving its neighbours. With a bar 1150 points wide and
    // 5 options each slot is 230 wide, the centres lie at 115, 345 and so on, and the separators
    // at 230, 460, 690 and 920.
    const float tabWidth = bar.width / static_cast<float>(options.size());
    for (size_t i = 0; i < options.size(); ++i) {
        PaymentInfo* option = options.at(i);
        const TabInfo* info = tabOfType(option->getPurchaseType());
        if (info == nullptr) continue;
        engine::Layer* tab = engine::Layer::create();
        tab->setIgnoreAnchorPointForPosition(false);
        tab->setAnchorPoint(Vec2(0.5f, 0.5f));
        tab->setContentSize(Size(tabWidth, kTabHeight));
        tab->setPosition(tabWidth / 2.0f + tabWidth * static_cast<float>(i), bar.height / 2.0f);
        tabBar_->addChild(tab);

        engine::Scale9Sprite* normal = engine::Scale9Sprite::createWithSpriteFrameName("shop_blur_ground.png");
        // The normal state is fully transparent, so the ground picture is seen only while the tab
        // is highlighted.
        normal->setOpacity(0);
        engine::ui::ControlButton* button = Utility::createButton(
            nullptr, normal, engine::Scale9Sprite::createWithSpriteFrameName("shop_blur_ground.png"), this,
            &ShopScene::touchUpPurchaseType);
        button->setPosition(tabWidth / 2.0f, kTabHeight / 2.0f);
        button->setHighlighted(i == 0);
        // The button carries the tab id as its tag. The touch handler and chosePurchaseType
        // recognise the tab by it, and receiveShopData reads it from the first button to open the
        // first dialog.
        tab->addChild(button, 0, info->tabId);
        engine::Label* caption = engine::Label::createWithTTF(info->caption, language->getFontBold(), kTabFontSize);
        caption->setTextColor(engine::Color4B::WHITE);
        caption->enableOutline(kTabOutline, 1);
        caption->setPosition(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f);
        button->addChild(caption, 0, kTagTabCaption);
        typeTabs_.pushBack(button);

        // From here on the loop only adds the promotion badge, so an option without a promotion
        // can skip the rest.
        if (!option->getShowPromotion()) continue;
        engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("icon_khuyenmai_topbar.png");
        const Size badgeSize = badge->getContentSize();
        // The badge's right edge is 15 points inside the slot and its centre 8 points below the
        // tab's top, at y 53 of 61, so a badge taller than 16 points reaches over the upper edge.
        badge->setPosition(tabWidth - badgeSize.width / 2.0f - 15.0f, kTabHeight - 8.0f);
        tab->addChild(badge);
        engine::Label* km = engine::Label::createWithTTF("KM", language->getFontBold(), kBadgeFontSize);
        km->setPosition(badgeSize.width / 2.0f + 5.0f, badgeSize.height / 2.0f);
        badge->addChild(km);
        language->convertLabelKhmer(km);
    }
    // One separator fewer than there are slots; a single option gets none.
    for (size_t j = 0; j + 1 < options.size(); ++j) {
        engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("tab_bar_separatedLine.png");
        line->setPosition(static_cast<float>(j + 1) * tabWidth, bar.height / 2.0f);
        tabBar_->addChild(line);
    }
}

// Builds the row of mobile networks under the tab bar, hidden until the SMS tab is chosen. Without
// a tab bar there is no panel at all, and without SMS or networks the panel exists but stays
// empty. chosePurchaseType and choseProvider therefore have to cope with a null panel and with an
// empty networkTabs_.
void ShopScene::createPanelProvider() {
    if (tabBar_ == nullptr) return;
    networkPanel_ = engine::Layer::create();
    networkPanel_->setIgnoreAnchorPointForPosition(false);
    networkPanel_->setAnchorPoint(Vec2(0.5f, 0.5f));
    networkPanel_->setScale(heightRatio());
    const Size panel = tabBar_->getContentSize();
    networkPanel_->setContentSize(panel);
    networkPanel_->setPosition(
        tabBar_->getPositionX(),
        tabBar_->getPositionY() - (panel.height / 2.0f + panel.height / 2.0f + 15.0f) * heightRatio());
    networkPanel_->setVisible(false);
    addChild(networkPanel_, kBarZOrder);
    if (!shopData_->getShowSms()) return;

    const engine::RefVector<PaymentInfo> networks = shopData_->getPaymentSmsInfo()->getListTelco();
    if (networks.empty()) return;
    const float tabWidth = panel.width / static_cast<float>(networks.size());
    for (size_t i = 0; i < networks.size(); ++i) {
        const NetworkTab* info = networkTabOf(networks.at(i)->getTelco());
        if (info == nullptr) continue;
        engine::Layer* tab = engine::Layer::create();
        tab->setIgnoreAnchorPointForPosition(false);
        tab->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The slot has no height and stands at the panel's middle, so a button at y 0 inside it is
        // centred vertically in the panel. As in the tab bar, a network without a picture keeps
        // its empty slot.
        tab->setContentSize(Size(tabWidth, 0.0f));
        tab->setPosition(tabWidth / 2.0f + tabWidth * static_cast<float>(i), panel.height / 2.0f);
        networkPanel_->addChild(tab);
        engine::ui::ControlButton* button =
            Utility::createButton(nullptr, engine::Scale9Sprite::create(info->normal),
                                  engine::Scale9Sprite::create(info->highlighted), this, &ShopScene::touchUpProvider);
        button->setPosition(tabWidth / 2.0f, 0.0f);
        button->setHighlighted(false);
        tab->addChild(button, 0, info->tabId);
        networkTabs_.pushBack(button);
    }
}

void ShopScene::touchUpPurchaseType(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    chosePurchaseType(static_cast<engine::Node*>(sender)->getTag());
    playTapSound();
}

void ShopScene::touchUpProvider(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    choseProvider(static_cast<engine::Node*>(sender)->getTag());
    playTapSound();
}

// Called for a tap and, after new data, for the first tab. The tabs are repainted and the network
// panel hidden before any check, so the choice shows even when nothing can be opened for it. The
// builders read their own section of the shop data without a null check, so the switch is reached
// only when the data has an entry for the tab's type.
void ShopScene::chosePurchaseType(int tabId) {
    for (engine::ui::ControlButton* tab : typeTabs_) {
        const bool chosen = tab->getTag() == tabId;
        tab->setHighlighted(chosen);
        auto* caption = dynamic_cast<engine::Label*>(tab->getChildByTag(kTagTabCaption));
        if (caption != nullptr) caption->setTextColor(chosen ? engine::Color4B::YELLOW : engine::Color4B::WHITE);
    }
    if (networkPanel_ != nullptr) networkPanel_->setVisible(false);
    const TabInfo* tab = tabOfId(tabId);
    if (tab == nullptr || shopData_ == nullptr || shopData_->getPaymentInfoWithType(tab->type) == nullptr) return;

    switch (tabId) {
        case kTabSms:
            if (networkPanel_ != nullptr) networkPanel_->setVisible(true);
            // Choosing SMS goes on to the first network at once, and it is that second choice
            // which opens the package dialog.
            if (!networkTabs_.empty()) choseProvider(networkTabs_.front()->getTag());
            break;
        case kTabCard:
            createDialogTheCao();
            break;
        case kTabInApp:
            createDialogListPurchase(INAPP_CONSUMABLE, "", shopData_->getPaymentInAppInfo()->getListItem());
            break;
        case kTabWing:
            createDialogWap();
            break;
        case kTabCashOut:
            createDialogCashOut();
            break;
        case kTabBuyGold:
            createDialogBuyChips(BUY_CHIPS, "", shopData_->getPaymentaBuyChipInfo()->getListItem());
            break;
        case kTabMoMo:
            createDialogListPurchase(
                MOMO, text("MoMo Mô Tả Nạp 1") + "\n" + text("MoMo Mô Tả Nạp 2") + "\n" + text("MoMo Mô Tả Nạp 3"),
                shopData_->getPaymentMoMoInfo()->getListItem());
            break;
        default:
            break;
    }
}

// Lights the chosen network's tab and opens its SMS packages. The three networks differ only in
// the list taken from the SMS data and in the name put into the note, which tells the player that
// messages from other networks will not work. An unknown id returns before the removal, so the
// dialog on screen stays.
void ShopScene::choseProvider(int tabId) {
    for (engine::ui::ControlButton* tab : networkTabs_) tab->setHighlighted(false);
    for (engine::ui::ControlButton* tab : networkTabs_) {
        if (tab->getTag() == tabId) tab->setHighlighted(true);
    }
    if (shopData_ == nullptr) return;
    PaymentSmsInfo* sms = shopData_->getPaymentSmsInfo();
    std::string name;
    engine::RefVector<PackageInfoObj> list;
    switch (tabId) {
        case kTabMobifone:
            name = "Mobifone";
            list = sms->getListTelcoMobi();
            break;
        case kTabViettel:
            name = "Viettel";
            list = sms->getListTelcoViettel();
            break;
        case kTabVinaphone:
            name = "Vina";
            list = sms->getListTelcoVina();
            break;
        default:
            return;
    }
    removeChildByTag(kTagPaymentDialog);
    createDialogListPurchase(SMS,
                             "Lưu ý : Chỉ dành riêng cho thuê bao " + name +
                                 " , tin nhắn từ thuê bao thuộc nhà mạng khác gửi đi sẽ không thực hiện được .",
                             list);
}

// ---- dialogs ----

void ShopScene::placePaymentDialog(engine::Node* dialog, int zOrder) {
    const float ratio = heightRatio();
    dialog->setScale(ratio);
    dialog->setPosition(visibleSize.width / 2.0f, (dialog->getContentSize().height / 2.0f + 60.0f) * ratio);
    addChild(dialog, zOrder, kTagPaymentDialog);
}

void ShopScene::createDialogTheCao() {
    removeChildByTag(kTagPaymentDialog);
    DialogTheCao* dialog = DialogTheCao::create(shopData_->getPaymentCardInfo());
    if (dialog == nullptr) return;
    // The callbacks capture the shop itself. The dialog is a child of the shop and is meant to be
    // used only while the shop holds it.
    dialog->callbackLink = [this](std::string url) { afterTouchLink(std::move(url)); };
    dialog->callbackNap = [this] { afterTouchNap(); };
    placePaymentDialog(dialog, kDialogZOrder);
}

void ShopScene::createDialogWap() {
    removeChildByTag(kTagPaymentDialog);
    DialogWap* dialog = DialogWap::create(shopData_->getPaymentCardInfo());
    if (dialog == nullptr) return;
    dialog->callbackLink = [this](std::string url) { afterTouchLink(std::move(url)); };
    dialog->setOnOpenWebView([this](std::string url) { onTouchUpItem_Wap(std::move(url)); });
    placePaymentDialog(dialog, kWingDialogZOrder);
}

void ShopScene::createDialogCashOut() {
    removeChildByTag(kTagPaymentDialog);
    DialogCashOut* dialog = DialogCashOut::create(shopData_->getPaymentaCashOutInfo());
    if (dialog == nullptr) return;
    dialog->setOnCashOut([this](std::string account, std::string amount, std::string packageID) {
        onTouchUpItem_CashOut(std::move(account), std::move(amount), std::move(packageID));
    });
    placePaymentDialog(dialog, kDialogZOrder);
}

void ShopScene::createDialogListPurchase(PurchaseType type, std::string description,
                                         const engine::RefVector<PackageInfoObj>& list) {
    // A tap reports only an index, which is later looked up in currentPackages_. The list kept
    // here must be the one given to the dialog, or a tap would pick a different package from the
    // tile the player saw. createDialogBuyChips does the same, and the member serves whichever of
    // the two is open.
    currentPackages_ = list;
    removeChildByTag(kTagPaymentDialog);
    DialogListPurchase* dialog = DialogListPurchase::create(type, std::move(description), list);
    if (dialog == nullptr) return;
    dialog->callbackItem = [this](PurchaseType tapped, int index) { onTouchUpItem_ListPurchase(tapped, index); };
    placePaymentDialog(dialog, kDialogZOrder);
}

void ShopScene::createDialogBuyChips(PurchaseType type, std::string description,
                                     const engine::RefVector<PackageInfoObj>& list) {
    currentPackages_ = list;
    removeChildByTag(kTagPaymentDialog);
    DialogBuyChips* dialog = DialogBuyChips::create(type, std::move(description), list);
    if (dialog == nullptr) return;
    dialog->callbackItem = [this](int index) { onTouchUpItem_BuyChips(index); };
    placePaymentDialog(dialog, kDialogZOrder);
}

void ShopScene::afterTouchLink(std::string url) { visibleWebView(std::move(url)); }

void ShopScene::afterTouchNap() {}

void ShopScene::onTouchUpItem_Wap(std::string url) { visibleWebView(std::move(url)); }

// ---- choices and confirmations ----

std::string ShopScene::smsContent(PackageInfoObj* package) const {
    std::string content = package->getPackageName();
    const size_t at = content.find(kUserNameField);
    if (at == std::string::npos) return content;
    const PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    content.replace(at, std::string(kUserNameField).size(), me != nullptr ? me->getUserName() : std::string());
    return content;
}

// Handles SMS and MoMo taps; in-app taps never come here, because DialogListPurchase sends them to
// the payment controller itself. For SMS the package id is the number to write to. For MoMo the
// package's name is handed to the QR dialog and nothing is confirmed.
void ShopScene::onTouchUpItem_ListPurchase(PurchaseType type, int index) {
    PackageInfoObj* package = currentPackages_.at(static_cast<size_t>(index));
    switch (type) {
        case SMS: {
            if (package == nullptr) return;
            // The event is reported at the tap, before the question is asked, so it also counts
            // players who then decline.
            PhoneHelper::sharedInstace()->sendEventToGA(
                GAMsg::Category_ShopScene_PurchaseSms(), GAMsg::Action_ShopScene_PurchaseSms(),
                "packgeID : " + package->getPackageID() + " - Money : " + package->getPrice());
            // Number and text are copied into the Yes action. The message sent is the one the
            // question showed, even if new data replaces the packages while the dialog is open.
            const std::string number = package->getPackageID();
            const std::string content = smsContent(package);
            openConfirmation("Bạn có muốn tiếp tục gửi SMS không? Hoặc soạn tin " + content + " gửi " + number,
                             kTagConfirmSms,
                             [number, content] { PhoneHelper::sharedInstace()->smsTo(number, content); });
            break;
        }
        case MOMO:
            if (package != nullptr) createDialogQrCode(package->getPackageName());
            break;
        default:
            break;
    }
}

// A gold purchase that still awaits its verdict stops the tap before any question appears. The
// check is repeated in sendOnce when Yes is pressed, because the state can change while the dialog
// is open. The question names the gold from the exchange price and the chips from the price; only
// the package id goes out.
void ShopScene::onTouchUpItem_BuyChips(int index) {
    if (isVerifying(BUY_CHIPS)) {
        engine::Log::write("ShopScene: a gold purchase awaits its verdict; no second one");
        return;
    }
    PackageInfoObj* package = currentPackages_.at(static_cast<size_t>(index));
    if (package == nullptr) return;
    const std::string packageID = package->getPackageID();
    openConfirmation(TextFormat::format(text("Bạn có muốn mua '%s' gold với giá '%s' chips không ?"),
                                        {Utility::convertGold(package->getExchangePrice(), true), package->getPrice()}),
                     kTagShopBuyChips, [packageID] {
                         sendOnce(BUY_CHIPS, [packageID] {
                             NewPaymentController::getInstance()->requestVerifyPurchase_BuyChip(packageID);
                         });
                     });
}

// The checks run in order: a pending cash-out ends the tap with a log line only, then a missing
// account gets a notice, and only then is the question asked. The amount serves the question
// alone; the request carries the package id and the account.
void ShopScene::onTouchUpItem_CashOut(std::string account, std::string amount, std::string packageID) {
    if (isVerifying(CASH_OUT)) {
        engine::Log::write("ShopScene: a cash-out awaits its verdict; no second one");
        return;
    }
    if (account.empty()) {
        createNoticeDialog(text("Bạn chưa nhập tài khoản WING !"), kTagNoWingAccount);
        return;
    }
    const std::string message =
        TextFormat::format(text("Bạn có muốn rút tiền '%s' đến tài khoản '%s' WING này không ?"), {amount, account});
    NewDialogYesNo* dialog = openConfirmation(message, kTagConfirmCashOut, [packageID, account] {
        sendOnce(CASH_OUT, [packageID, account] {
            NewPaymentController::getInstance()->requestVerifyPurchase_CashOut(packageID, account);
        });
    });
    // The account is as secret as its box.
    if (dialog != nullptr) markTextSecret(dialog, message);
}

// Opens a Yes/No dialog whose Yes runs `onYes`, and returns null without keeping anything if the
// dialog can't be made. Each dialog gets a ShopConfirmation of its own, so two open questions
// can't run each other's action.
NewDialogYesNo* ShopScene::openConfirmation(const std::string& message, int tag, std::function<void()> onYes) {
    NewDialogYesNo* dialog = NewDialogYesNo::create(getTextWithLanguageKey("Thông Báo"), message);
    if (dialog == nullptr) return nullptr;
    confirmations_.push_back(std::make_unique<ShopConfirmation>(this, std::move(onYes)));
    // The dialog is given a plain pointer, so the shop must keep the object for as long as the
    // dialog may call it. Holding each one through a unique_ptr keeps its address fixed when the
    // container grows, and no entry is dropped in this code.
    dialog->setNewDialogDelegate(confirmations_.back().get());
    addChild(dialog, kZOrderDialog, tag);
    dialog->showDialog();
    return dialog;
}

// The last check before a request leaves, made at the moment of Yes. If two questions of the same
// type are open and the first answer has started a verification, the second is logged and not
// sent.
void ShopScene::sendOnce(PurchaseType type, const std::function<void()>& send) {
    if (isVerifying(type)) {
        engine::Log::write("ShopScene: an earlier request awaits its verdict; nothing sent");
        return;
    }
    send();
}

// The state belongs to the payment controller rather than to this shop, so a request that is
// pending there still counts after the shop has been closed and opened again.
bool ShopScene::isVerifying(PurchaseType type) { return NewPaymentController::getInstance()->isVerifying(type); }

void ShopScene::onOkBtnAction(int /*tag*/) {}

// ---- the new shop ----

void ShopScene::createNewShop() {
    const engine::RefVector<PackageInfoObj> packages = shopData_->getPaymentInAppInfo()->getListItem();
    const Size shop = engine::Director::getInstance()->getWinSize();
    newShopList_ = engine::ui::ListView::create();
    newShopList_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    newShopList_->setTouchEnabled(true);
    newShopList_->setBounceEnabled(true);
    const Size list(shop.width * 3.0f / 4.0f, shop.height * 3.0f / 4.0f);
    newShopList_->setContentSize(list);
    newShopList_->setAnchorPoint(Vec2(0.0f, 0.0f));
    newShopList_->setPosition(Vec2((shop.width - list.width) / 2.0f, 10.0f));
    addChild(newShopList_, kBarZOrder);
    const Size row(list.width, list.height / 4.0f);
    for (PackageInfoObj* package : packages) addNewShopRow(package, row);
}

void ShopScene::addNewShopRow(PackageInfoObj* package, const Size& rowSize) {
    engine::ui::Layout* row = engine::ui::Layout::create();
    row->setContentSize(rowSize);
    engine::ui::Text* price = engine::ui::Text::create(package->getPrice(), kRowFont, kRowFontSize);
    price->setAnchorPoint(Vec2(0.0f, 0.5f));
    price->setPosition(Vec2(10.0f, rowSize.height / 2.0f));
    row->addChild(price);
    engine::ui::Text* chips =
        engine::ui::Text::create(std::to_string(package->getExchangePrice()) + " chips", kRowFont, kRowFontSize);
    chips->setPosition(Vec2(rowSize.width / 2.0f, rowSize.height / 2.0f));
    row->addChild(chips);

    engine::ui::Button* buy = engine::ui::Button::create("bg_btn_yes_normal.png", "bg_btn_yes_press.png", "",
                                                         engine::ui::Widget::TextureResType::Plist);
    buy->setScale9Enabled(true);
    // Anchored at its right edge, so the button ends flush with the row whatever its width.
    buy->setAnchorPoint(Vec2(1.0f, 0.5f));
    buy->setPosition(Vec2(rowSize.width, rowSize.height / 2.0f));
    buy->setTitleText("BUY");
    buy->setTitleFontName(LanguageHelper::getInstance()->getFontBold());
    buy->setTitleFontSize(kBuyFontSize);
    buy->setPressedActionEnabled(true);
    // The listener keeps a copy of the id, so it needs neither the package nor the shop when the
    // button is pressed.
    const std::string productID = package->getPackageID();
    buy->addTouchEventListener([productID](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        // The listener is called for every phase of a touch. Acting only on the end of one keeps a
        // single press from requesting the purchase several times, and lets the player slide off
        // the button to cancel.
        if (type != engine::ui::Widget::TouchEventType::Ended) return;
        playTapSound();
        // As with the in-app tiles, the purchase goes straight to the payment controller and the
        // shop asks no question of its own.
        NewPaymentController::getInstance()->requestStorePurchase(productID);
    });
    row->addChild(buy, 0, kBuyButtonTag);
    newShopList_->pushBackCustomItem(row);
}
