#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/PackageInfoObj.h"
#include "Controller/NotificationCodes.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widget.h"
#include "payment.pb.h"
#include "scenes/SceneBase.h"

namespace engine {
class Layer;
class Scale9Sprite;
namespace ui {
class ControlButton;
class ListView;
}  // namespace ui
}  // namespace engine

class BaseDialog;
class GetPackageInfoResponseObj;
class NewDialogYesNo;
class ShopConfirmation;

// The shop: a full-screen layer slid in over the running screen that offers every way of paying
// the server enables. It asks for the shop data when it is made; the answer builds a tab bar of
// purchase types (with a row of network tabs for SMS), or, when the game settings enable the new
// shop, a plain list of store packages. Each tab opens one payment dialog under the bar; the shop
// confirms SMS, buy-gold and cash-out choices itself. It keeps every touch from the screen
// beneath, leaves errors, money updates, server messages and activation to that screen, and
// slides out on its back button or the back key.
class ShopScene : public SceneBase {
public:
    // Tab ids (node tags of the tab buttons); purchase types and networks share the numbers.
    static constexpr int kTabSms = 0;
    static constexpr int kTabCard = 1;
    static constexpr int kTabInApp = 2;
    static constexpr int kTabMobifone = 3;
    static constexpr int kTabViettel = 4;
    static constexpr int kTabVinaphone = 5;
    static constexpr int kTabWing = 7;
    static constexpr int kTabCashOut = 8;
    static constexpr int kTabBuyGold = 9;
    static constexpr int kTabMoMo = 10;
    static constexpr int kTagTabCaption = 1;
    // Node tags on the shop.
    static constexpr int kTagBackButton = 1000;
    static constexpr int kTagPaymentDialog = 1001;
    static constexpr int kTagConfirmSms = 2001;
    static constexpr int kTagShopBuyChips = 2002;
    static constexpr int kTagConfirmCashOut = 2003;
    static constexpr int kTagNoWingAccount = 888;
    // Set while the shop is up; nothing reads it.
    static constexpr const char* kInShopKey = "inShopScene";
    static constexpr const char* kSheet = "Shop/NewShop.plist";
    static constexpr float kSlideSeconds = 0.3f;
    // How long one store purchase keeps the in-app tiles and BUY buttons from starting another.
    static constexpr float kInAppPurchaseSeconds = NewPaymentController::kStorePurchaseSeconds;
    // Longer than the server takes to answer a gold purchase or a cash-out.
    static constexpr float kVerificationAnswerSeconds = NewPaymentController::kVerificationAnswerSeconds;

    // Autoreleased; null when init fails.
    static ShopScene* create();
    ~ShopScene() override;

    bool init() override;
    void notification(int code, engine::Ref* payload) override;
    void removeTexture() override;
    void onOkBtnAction(int tag) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    virtual int getCurChose() const { return curChose_; }
    virtual void setCurChose(int chose) { curChose_ = chose; }

    void touchUpPurchaseType(engine::Ref* sender, engine::ui::Control::EventType event);
    void touchUpProvider(engine::Ref* sender, engine::ui::Control::EventType event);
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void chosePurchaseType(int tabId);
    void choseProvider(int tabId);

    void createDialogTheCao();
    void createDialogWap();
    void createDialogCashOut();
    void createDialogListPurchase(PurchaseType type, std::string text, const engine::RefVector<PackageInfoObj>& list);
    void createDialogBuyChips(PurchaseType type, std::string text, const engine::RefVector<PackageInfoObj>& list);

    void afterTouchLink(std::string url);
    void afterTouchNap();
    void onTouchUpItem_Wap(std::string url);
    void onTouchUpItem_CashOut(std::string account, std::string amount, std::string packageID);
    void onTouchUpItem_ListPurchase(PurchaseType type, int index);
    void onTouchUpItem_BuyChips(int index);

    void eventBack();
    void callbackAction();

    GetPackageInfoResponseObj* getShopData() const { return shopData_; }
    engine::Scale9Sprite* getTabBar() const { return tabBar_; }
    const engine::RefVector<engine::ui::ControlButton>& getTypeTabs() const { return typeTabs_; }
    engine::Layer* getNetworkPanel() const { return networkPanel_; }
    const engine::RefVector<engine::ui::ControlButton>& getNetworkTabs() const { return networkTabs_; }
    engine::ui::ListView* getNewShopList() const { return newShopList_; }

private:
    ShopScene();

    void createBackground();
    void createButton();
    void createEventListener();
    void receiveShopData(engine::Ref* payload);
    // A later answer replaces what an earlier one built.
    void removeShopContent();
    void createTypePurchaseBar();
    void createPanelProvider();
    void createNewShop();
    void addNewShopRow(PackageInfoObj* package, const engine::Size& rowSize);
    // Puts a payment dialog in the one place under the tab bar.
    void placePaymentDialog(engine::Node* dialog, int zOrder);
    std::string smsContent(PackageInfoObj* package) const;
    BaseDialog* findOpenConfirmation(int tag) const;
    NewDialogYesNo* openConfirmation(const std::string& message, int tag, std::function<void()> onYes);
    // Sends once: nothing while an earlier request of the type awaits its verdict.
    static void sendOnce(PurchaseType type, const std::function<void()>& send);
    static bool isVerifying(PurchaseType type);
    // From the start of the slide-out no control of the shop acts; its own catcher still keeps
    // touches from the screen beneath.
    static void stopControls(engine::Node* root);

    engine::RefPtr<GetPackageInfoResponseObj> shopData_;
    engine::Scale9Sprite* tabBar_ = nullptr;
    engine::RefVector<engine::ui::ControlButton> typeTabs_;
    engine::Layer* networkPanel_ = nullptr;
    engine::RefVector<engine::ui::ControlButton> networkTabs_;
    engine::ui::ListView* newShopList_ = nullptr;
    engine::RefVector<PackageInfoObj> currentPackages_;
    // Each opened confirmation carries what it was opened for; its dialog reports to it.
    std::vector<std::unique_ptr<ShopConfirmation>> confirmations_;
    int curChose_ = 0;
    bool closing_ = false;
};
