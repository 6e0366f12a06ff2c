#pragma once

#include "Utils/ActionLock.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widget.h"
#include "scenes/SceneBase.h"

namespace engine {
class Scene;
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
class ControlButton;
class ListView;
}  // namespace ui
}  // namespace engine
class PanelMyMoney;

// The room list of the chosen game: the bet levels of one money type in rows of three, the gold and
// chip tabs, play-now, the player's balances and the way back to the lobby. It keeps no room data:
// the room controller's room list is drawn whenever it reports a new one.
class NewBoardListScene : public SceneBase {
public:
    static constexpr int kTagBack = 1;
    static constexpr int kTagAutoJoin = 2;
    static constexpr int kTagAvatar = 5;
    static constexpr int kTagChip = 100;
    static constexpr int kTagGold = 101;

    // A new scene with a room list as its only child.
    static engine::Scene* scene();
    static NewBoardListScene* create();
    ~NewBoardListScene() override;

    void onEnterTransitionDidFinish() override;
    bool init() override;
    void notification(int code, engine::Ref* payload) override;
    // The room list removes no texture.
    void removeTexture() override;
    void onUpdateGold() override;

    void updateListView();
    void setBtnGoldFocus(bool goldFocus);
    void onBackEvent();
    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void touchUpLabel(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Takes the lock of a join (a bet cell or play now) just before its request goes out; false,
    // and nothing is to be sent, while one is unanswered. The answer replaces this screen.
    bool beginJoin();

    engine::ui::ListView* getListRoom() const { return listRoom; }
    engine::ui::Button* getBtnGold() const { return btnGold; }
    engine::ui::Button* getBtnChip() const { return btnChip; }
    engine::ui::ControlButton* getBtnBack() const { return btnBack; }
    engine::ui::ControlButton* getBtnAutoJoin() const { return btnAutoJoin; }
    PanelMyMoney* getPanelGold() const { return panelGold; }
    PanelMyMoney* getPanelChip() const { return panelChip; }

    std::string getTypeName() const override { return "NewBoardListScene"; }

private:
    static constexpr float kJoinLockSeconds = 3.0f;

    NewBoardListScene();
    void createBackground();
    void createHeader();
    void createLeftPanels();
    void createRightPanel();
    void createTabs();
    void createAvatar();

    engine::Scale9Sprite* panelRoom = nullptr;
    engine::ui::ControlButton* btnBack = nullptr;
    PanelMyMoney* panelGold = nullptr;
    PanelMyMoney* panelChip = nullptr;
    engine::ui::ControlButton* btnAutoJoin = nullptr;
    engine::ui::ListView* listRoom = nullptr;
    engine::ui::Button* btnGold = nullptr;
    engine::ui::Button* btnChip = nullptr;
    engine::Sprite* bgBoardList = nullptr;
    ActionLock joinLock{{}, kJoinLockSeconds};
};
