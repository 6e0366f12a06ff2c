#pragma once

#include <functional>
#include <string>

#include "data.pb.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/ui/Control.h"

namespace engine {
class Event;
class Label;
class Scale9Sprite;
class Touch;
namespace ui {
class ControlButton;
}  // namespace ui
}  // namespace engine
class PlayerInfoObj;
class UISpriteUrl;

// The pop-up of another player at the table: avatar, name, money in the room's money type, level
// and a button to add or remove the friendship. It pops in, goes away at once after a friend or
// callback button, and shrinks away on a touch outside its frame; it lets no touch through.
// Positioned by its centre, where its frame sits.
class DisplayUserInfoDialog : public engine::Layer {
public:
    static constexpr int kTagKick = 0;
    static constexpr int kTagAddFriend = 1;
    static constexpr int kTagRemoveFriend = 2;
    static constexpr int kTagReport = 3;
    static constexpr int kTagChangeHost = 4;
    static constexpr float kWidth = 430.0f;
    static constexpr float kHeight = 320.0f;
    // The room's owner gets a taller frame.
    static constexpr float kOwnerHeight = 360.0f;
    static constexpr float kCloseSeconds = 0.3f;
    static constexpr int kFriendActionAdd = 0;
    static constexpr int kFriendActionRemove = 1;

    DisplayUserInfoDialog() = default;
    // A new dialog of `player` showing the balance of the room's money type, handed to the engine's
    // reference counting; null without a player.
    static DisplayUserInfoDialog* create(PlayerInfoObj* player, MoneyType roomMoney);

    using engine::Layer::init;
    // Keeps its own reference to the player, so the room may replace its record meanwhile.
    bool init(PlayerInfoObj* player, MoneyType roomMoney);
    void initButton();
    engine::ui::ControlButton* createNewButton(const std::string& icon, const std::string& title,
                                               const std::string& normal, const std::string& pressed);
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void createEventListener();
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void callbackRemove();
    void createNewLine(engine::Node* button);
    void initStatus(const std::string& iconFile, const std::string& text);

    std::function<void(int)> callbackKick;
    std::function<void(int)> callbackChangeHost;
    std::function<void(int)> callbackReport;

    engine::Scale9Sprite* getBackground() const { return background_; }
    engine::ui::ControlButton* getAddFriendButton() const { return addFriend_; }
    engine::ui::ControlButton* getRemoveFriendButton() const { return removeFriend_; }
    engine::Label* getNameLabel() const { return name_; }
    engine::Label* getMoneyLabel() const { return money_; }
    engine::Label* getLevelLabel() const { return level_; }
    int getUserID() const { return userID_; }

    std::string getTypeName() const override { return "DisplayUserInfoDialog"; }

private:
    engine::Label* addLabel(const std::string& text, float size);
    // Out of its parent at once; the dialog itself goes at the end of the frame.
    void removeNow();

    engine::Scale9Sprite* background_ = nullptr;
    // The circular avatar, or an empty node when its picture is missing.
    engine::Node* avatar_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* money_ = nullptr;
    engine::Label* level_ = nullptr;
    int userID_ = -1;
    engine::ui::ControlButton* addFriend_ = nullptr;
    engine::ui::ControlButton* removeFriend_ = nullptr;
    UISpriteUrl* statusIcon_ = nullptr;
    engine::Label* statusLabel_ = nullptr;
    engine::RefPtr<PlayerInfoObj> player_;
    // Once it goes away its buttons and touches do nothing more.
    bool closing_ = false;
};
