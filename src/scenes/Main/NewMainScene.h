#pragma once

#include <string>

#include "Controller/NotificationCodes.h"
#include "Utils/ActionLock.h"
#include "engine/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widget.h"
#include "scenes/Main/GameCellDelegate.h"
#include "scenes/SceneBase.h"

namespace engine {
class Scene;
class Sprite;
namespace ui {
class Button;
class Layout;
class PageView;
class Text;
}  // namespace ui
}  // namespace engine

class GameListView;
class NewGameCoreController;
class PanelMyMoney;
class PanelSettingGame;
class PanelUserOnline;
class UIAvatar;

// The lobby: the screen after log-in, to which the other areas return. Two header bars with the
// server's room and user counts and the shortcut buttons, the player's avatar, name and balances, a
// free-coin button, the settings panel, and the server's game list as pages of icons (3 columns and
// 2 rows a page). Every number it shows comes from a controller and changes when that controller's
// notification arrives. A chosen card game gets its room controller and the gold room list is asked
// for; the slot machine, Mini Poker and the events screen open when their data arrives.
class NewMainScene : public SceneBase, public GameCellDelegate {
public:
    static constexpr int kTagMainScene_BtnSetting = 1;
    static constexpr int kTagMainScene_BtnRank = 2;
    static constexpr int kTagMainScene_BtnFriend = 3;
    static constexpr int kTagMainScene_BtnFreeCoin = 4;
    static constexpr int kTagMainScene_Avatar = 5;
    static constexpr int kTagMainScene_BtnPrevious = 7;
    static constexpr int kTagMainScene_BtnNext = 8;
    static constexpr int kTagMainScene_BtnEvent = 9;
    static constexpr int kTagMainScene_PanelSetting = 113;
    static constexpr int kTagMainScene_FreeCoin = 111111;
    static constexpr int kZOrderFreeCoin = 1004;
    static constexpr int kIconsPerPage = 6;
    static constexpr float kSlideSeconds = 0.3f;
    // How long a game choice waits for its room list (or its mini-game's data) before another
    // choice is sent.
    static constexpr float kGameChoiceSeconds = 5.0f;
    static inline const std::vector<int> kGameChoiceAnswers{kNewNotify_BoardList, kNewNotify_SlotMachine_GetData,
                                                            kNewNotify_MiniPoker_GetData};
    static constexpr float kHeaderEntrySeconds = 0.7f;
    // The placeholder the count texts show until the server's figures arrive.
    static constexpr const char* kCountPlaceholder = "12345";

    // Null when initialisation fails.
    static NewMainScene* create();
    static engine::Scene* scene();
    ~NewMainScene() override;

    bool init() override;
    void notification(int code, engine::Ref* payload) override;
    void onWaitingEnded(int endedBy) override;
    // A server notice's OK opens the choice's answer that came while it was up.
    void onOkBtnAction(int tag) override;
    // The textures the scene base would release stay for the screens that follow.
    void removeTexture() override;
    void onUpdateGold() override;
    void afterTouchGameCell(int gameId) override;
    void afterTouchGroupGame(int groupId) override;

    void reloadListIconGame();
    void onEnterTransitionDidFinish() override;
    void onReconnectLoggedIn();
    void onButtonClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void eventMainSetting();
    void eventSupport();
    void onReload();
    void showDialogFreeCoin();
    void onChangeToGameEventScene();
    void onChangeToSlotMachinetScene();
    void onChangeToMiniPokerScene();

    // Builders; the last five are not part of this screen's layout and nothing calls them.
    void createHeaderLeftPanel();
    void createHeaderRightPanel();
    void createMainSetting();
    void createIconGameListPage();
    void createMoneyPanel();
    void createAvatarPanel();
    void createBtnFreeCoin();
    engine::ui::Button* createButton(std::string normal, std::string pressed);
    void createAllButtons();
    void createPanelMyInfo();
    void createPanelUserOnline();
    void createLogoGame();
    void createGameListView();

    engine::Sprite* getBackground() const { return background_; }
    engine::ui::PageView* getPageView() const { return pageView_; }
    PanelSettingGame* getPanelSetting() const { return panelSetting_; }
    PanelMyMoney* getGoldPanel() const { return goldPanel_; }
    PanelMyMoney* getChipPanel() const { return chipPanel_; }
    engine::ui::Text* getRoomCountText() const { return roomCountText_; }
    engine::ui::Text* getOnlineCountText() const { return onlineCountText_; }
    engine::ui::Button* getEventButton() const { return eventButton_; }
    engine::Sprite* getAvatar() const { return avatar_; }

protected:
    NewMainScene();

private:
    void createBackground();
    void enterFromAbove(engine::Node* header);
    void receiveServerInfo(engine::Ref* payload);
    void receiveBalances();
    void refreshEventButton();
    void replaceWith(const char* what, engine::Scene* (*build)());
    void openAnswered(const char* what, engine::Scene* (*build)());
    // The notification code that answers a game choice.
    static int answerOfChoice(int gameId);
    bool mayOpenAnswer(int answer);
    // The awaited answer of a game choice opens its screen; with a server notice up it waits until
    // the player closes the notice, so the notice is read.
    void openChoiceAnswer(int answer, engine::Ref* payload);
    void openAnswer(int answer, engine::Ref* payload);
    // The choice's answer is awaited for kGameChoiceSeconds from the tap, whatever frees its lock.
    void awaitChoice(int gameId);
    // The choice's lock or spinner was freed: by a server notice the answer stays awaited, so it
    // still opens; anything else forgets it.
    void choiceWaitEnded(int endedBy);
    void forgetChoice();
    bool isServerNoticeUp() const;
    // A layer is open over the lobby: the shop, free coins, the settings panel or a dialog.
    bool isCovered() const;
    void turnPage(int step);
    // The room controller of the chosen card game, made current; null for other ids.
    static NewGameCoreController* createRoomController(int gameId);

    engine::Sprite* background_ = nullptr;
    engine::Sprite* headerLeft_ = nullptr;
    engine::Sprite* headerRight_ = nullptr;
    engine::ui::Text* roomCountText_ = nullptr;
    engine::ui::Text* onlineCountText_ = nullptr;
    engine::ui::Button* eventButton_ = nullptr;
    engine::ui::PageView* pageView_ = nullptr;
    PanelSettingGame* panelSetting_ = nullptr;
    PanelMyMoney* goldPanel_ = nullptr;
    PanelMyMoney* chipPanel_ = nullptr;
    engine::Sprite* avatar_ = nullptr;
    GameListView* gameListView_ = nullptr;
    PanelUserOnline* panelUserOnline_ = nullptr;
    engine::ui::Layout* panelMyInfo_ = nullptr;
    ActionLock gameChoiceLock_{kGameChoiceAnswers, kGameChoiceSeconds};
    static constexpr int kNoAnswer = 0;
    // The answer the running wait (a game choice, the events list) is for.
    int awaitedAnswer_ = kNoAnswer;
    // A game choice's answer that came while a server notice was up, with its payload.
    int answerAfterNotice_ = kNoAnswer;
    engine::RefPtr<engine::Ref> answerAfterNoticePayload_;
    // Its slide or fade has ended: a log-in answer heard from then on is a reconnect's.
    bool arrived_ = false;
};
