#pragma once

#include <string>

#include "engine/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widget.h"
#include "scenes/SceneBase.h"
#include "scenes/social/NewChangeAvatarDelegate.h"
#include "scenes/social/NewConfirmSelectAvatarDelegate.h"

namespace engine {
class Label;
class Scale9Sprite;
class Scene;
class Sprite;
namespace ui {
class ControlButton;
}  // namespace ui
}  // namespace engine

class NewListViewGameInfo;
class PlayerAchivementObj;
class PlayerInfoObj;
class UIAvatar;

// The player's own profile: avatar, name and balances, the account-activation button, the free
// avatar change, and the table of results per game. It asks for the player's statistics on entry
// (11200 with the own results builds the table; a newer one replaces it), the edit button asks for
// the free avatars (11201 opens their dialog), a picked avatar waits under "link_free_avatar" for
// the yes/no question 904 and only then goes to the server, whose 11202 swaps the avatar shown.
class NewInfoScene : public SceneBase, public NewChangeAvatarDelegate, public NewConfirmSelectAvatarDelegate {
public:
    static constexpr int kTagBack = 0;
    static constexpr int kTagEditAvatar = 3;
    static constexpr int kTagFreeAvatarDialog = 9;
    static constexpr int kTagEditAvatarDialog = 10;
    static constexpr int kTagAvatar = 13;
    static constexpr int kTagActivation = 14;
    static constexpr int kTagConfirmAvatar = 904;
    static constexpr int kTagReloadNotice = 9999;
    static constexpr const char* kLinkFreeAvatarKey = "link_free_avatar";
    static constexpr const char* kSheet = "Info/info_user.plist";
    static constexpr const char* kSheetTexture = "Info/info_user.png";
    static constexpr float kBackSlideSeconds = 0.3f;

    static engine::Scene* scene();
    static NewInfoScene* create();
    ~NewInfoScene() override;

    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void notification(int code, engine::Ref* payload) override;
    void removeTexture() override;
    void afterTouchYesNoticeDialog(int tag) override;
    void afterTouchCLoseNoticeDialog(int tag) override;
    void onOkBtnAction(int tag) override;
    void onYesBtnAction(int tag) override;
    void afterChangeRefreshAvatar(engine::Ref* sender) override;
    void afterChangeFreeAvatar(engine::Ref* sender) override;
    void afterChangeSelectAvatar(std::string link) override;

    void eventBack();
    void eventFreeAvatar();
    void eventEditAvatar();
    void createListViewGameInfo(PlayerAchivementObj* results);
    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);

    engine::Scale9Sprite* getAvatarFrame() const { return avatarFrame_; }
    UIAvatar* getAvatar() const;
    engine::ui::ControlButton* getActivationButton() const { return activation_; }
    NewListViewGameInfo* getStatisticsList() const { return statistics_; }
    engine::Node* getEditButton() const { return editButton_; }

    std::string getTypeName() const override { return "NewInfoScene"; }

private:
    NewInfoScene();

    void createRemain();
    void createButton();
    void createActivation(const engine::Node* back);
    void createAvatarFrame();
    void createBalances();
    UIAvatar* placeAvatar(const std::string& link);
    void actByTag(int tag, bool controlButton);
    void sendPickedAvatar();
    void forgetPickedAvatar();
    void receiveResults(PlayerAchivementObj* results);
    void showNewAvatar(engine::Ref* payload);

    // Held: a repeated log-in answer or a reconnect replaces the log-in controller's record.
    engine::RefPtr<PlayerInfoObj> myPlayer_;
    engine::Scale9Sprite* avatarFrame_ = nullptr;
    float avatarScaleX_ = 1.0f;
    float avatarScaleY_ = 1.0f;
    engine::Label* nameLabel_ = nullptr;
    engine::ui::ControlButton* activation_ = nullptr;
    engine::Node* editButton_ = nullptr;
    NewListViewGameInfo* statistics_ = nullptr;
    engine::Scale9Sprite* statisticsBoard_ = nullptr;
};
