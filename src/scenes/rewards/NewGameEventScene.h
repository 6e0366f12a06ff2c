#pragma once

#include <string>

#include "Controller/NewEventController/EventInfoObj.h"
#include "engine/RefVector.h"
#include "engine/ui/Control.h"
#include "engine/ui/ListView.h"
#include "scenes/SceneBase.h"
#include "scenes/rewards/BannerEventDelegate.h"

namespace engine {
class Scene;
}  // namespace engine

class BannerFragment;
class UIEventMenuCell;

// The events screen: a column of tabs, one per event of the events controller's list as it stood
// when the screen was built, and the banner of the focused event beside it. The banner shows its
// load icon until the screen's own 11215, a tenth of a second after each focus. The back button and
// the back key return to the lobby.
class NewGameEventScene : public SceneBase, public BannerEventDelegate {
public:
    static constexpr int kTagBackButton = 0;
    static constexpr float kBannerDelaySeconds = 0.1f;
    static constexpr float kBackSlideSeconds = 0.3f;
    static constexpr float kTabListWidth = 260.0f;
    static constexpr float kTabListHeight = 530.0f;
    static constexpr float kTabHeight = 66.0f;
    static constexpr float kBannerWidth = 715.0f;

    // A new scene with the screen as its only child.
    static engine::Scene* scene();
    // Null when init fails.
    static NewGameEventScene* create();
    ~NewGameEventScene() override;

    bool init() override;
    // Focuses tab 0 once the entry transition is over.
    void onEnterTransitionDidFinish() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // 11215 goes to the banner, 11216 is ignored, the rest to the screen base.
    void notification(int code, engine::Ref* payload) override;

    void setTabFocusAtIndex(int index);
    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);
    void onTouchUp(engine::Ref* sender, engine::ui::Control::EventType event);
    void eventBack();

    void eventShareFB() override;
    void eventInviteFB() override;
    void eventShop() override;
    void eventFanpage() override;
    void eventOpenBrowser(std::string url) override;
    void eventOpenWebView(std::string url) override;
    void eventBoardListTLMN() override;
    void eventBoardListMauBinh() override;
    void eventBoardListTLNAT() override;
    void eventBoardListBaiCao() override;
    void eventBoardListCaoRua() override;
    void eventBoardListCatte() override;
    void eventSlotMachine() override;
    void eventMiniPoker() override;
    void eventBoardList_TL_DEMLA() override;
    void eventBoardList_TL_DEMLA_NAT() override;
    void eventBoardList_Close() override;

    int getCurrentTab() const { return currentTab_; }
    engine::ui::ListView* getTabList() const { return tabList_; }
    BannerFragment* getBannerPanel() const { return bannerPanel_; }

    std::string getTypeName() const override { return "NewGameEventScene"; }

private:
    NewGameEventScene();

    void createBackground();
    void createHeader();
    void createTabList();
    UIEventMenuCell* cellAt(int index) const;
    void showBanner(int index);
    // Only logs; the events screen opens no game.
    void changeGame(int gameId);

    engine::ui::ListView* tabList_ = nullptr;
    int currentTab_ = -1;
    BannerFragment* bannerPanel_ = nullptr;
    // The events the tabs were built for, by tab; a newer list from the controller leaves them.
    engine::RefVector<EventInfoObj> tabEvents_;
};
