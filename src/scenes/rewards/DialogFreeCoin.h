#pragma once

#include <string>

#include "engine/ui/ListView.h"
#include "ui/UIDialogCustomDelegate.h"
#include "ui/UIEmptyDialog.h"

class BaseFragment;
class BenefitsDelegate;
class UIFreeCoinMenuCell;

// The "FREE GOLD" dialog: a column of tabs, one per tab of the game-wide controller's free-coin
// list as it stood when the dialog was built, and beside it the panel of the focused tab, chosen by
// the tab's kind. It opens on tab 0. Closing hides it (it stays a child of its layer) and counts a
// used receive action in the persisted "COUNT_ASK_PUSH".
class DialogFreeCoin : public UIEmptyDialog, public UIDialogCustomDelegate {
public:
    static constexpr const char* kPlist = "FreeCoin/freemcoin.plist";
    static constexpr const char* kAskPushKey = "COUNT_ASK_PUSH";
    static constexpr float kListWidth = 260.0f;
    static constexpr float kListHeight = 400.0f;
    static constexpr float kListBottom = 10.0f;
    static constexpr float kPanelOverlap = 14.0f;
    static constexpr float kPanelWidth = 626.0f;
    static constexpr int kTabsShown = 5;

    // Autoreleased; null when the frame's set-up fails.
    static DialogFreeCoin* create();

    using UIEmptyDialog::init;
    bool init() override;

    // For the benefits panels built from now on.
    void setBenefitsDelegate(BenefitsDelegate* delegate) { benefitsDelegate_ = delegate; }
    void setTabFocusAtIndex(int index);
    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);
    // Hides the focused tab's badge.
    void onDisableNotifiy();
    // Passes the code to the current panel.
    void notification(int code, engine::Ref* payload);
    void dismiss();
    // From the first frame of the closing fade the tabs and the panel's buttons do nothing.
    void autoRemove() override;
    void showDialog() override;
    void afterTouchDialogCustomeButton(int errorCode, int dialogTag, int button) override;

    int getCurrentTab() const { return currentTab_; }
    BaseFragment* getPanel() const { return panel_; }
    engine::ui::ListView* getTabList() const { return tabList_; }
    UIFreeCoinMenuCell* cellAt(int index) const;

    std::string getTypeName() const override { return "DialogFreeCoin"; }

protected:
    DialogFreeCoin();

private:
    void createTitle();
    void createListMenu();
    // The panel of a tab kind; none for the roll-call kind.
    BaseFragment* createPanel(int kind);

    engine::ui::ListView* tabList_ = nullptr;
    int currentTab_ = -1;
    BaseFragment* panel_ = nullptr;
    BenefitsDelegate* benefitsDelegate_ = nullptr;
    int panelCode_ = 0;
};
