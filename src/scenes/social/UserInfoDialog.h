#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "engine/ui/Control.h"

namespace engine {
class Event;
class Scale9Sprite;
class Touch;
}  // namespace engine

class DeleteFriendDelegate;
class FriendInfoObj;
class ListLevelGame;
class PlayerAchivementObj;

// The friend details over the friend screen: avatar, name, paid balance, a delete button and the
// friend's rank in each game. It takes every touch while open; a tap outside its frame or the
// delete button closes it, and once it has begun closing its button and touches do nothing more.
class UserInfoDialog : public engine::Layer {
public:
    static constexpr int kTagDelete = 102;

    static UserInfoDialog* create();
    ~UserInfoDialog() override;

    // The friend shown: the record of the row in the screen's shown list, handed over before init.
    void setFriendInfo(FriendInfoObj* info) { retainFriend(info); }
    FriendInfoObj* getFriendInfo() const { return friend_; }
    virtual int getIdxListFriend() const { return row_; }
    virtual void setIdxListFriend(int row) { row_ = row; }
    void setDeleteFriendDelegate(DeleteFriendDelegate* delegate) { deleteDelegate_ = delegate; }

    using engine::Layer::init;
    bool init(PlayerAchivementObj* results);
    void createEventListener();
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void callbackRemove();

    engine::Scale9Sprite* getFrame() const { return frame_; }
    ListLevelGame* getGameList() const { return gameList_; }
    bool isClosing() const { return closing_; }

    std::string getTypeName() const override { return "UserInfoDialog"; }

protected:
    UserInfoDialog() = default;

private:
    void retainFriend(FriendInfoObj* info);
    void createFrame();
    void createBody(PlayerAchivementObj* results);
    void close(float shrinkSeconds);

    engine::Scale9Sprite* frame_ = nullptr;
    ListLevelGame* gameList_ = nullptr;
    engine::RefPtr<FriendInfoObj> friend_;
    int row_ = 0;
    DeleteFriendDelegate* deleteDelegate_ = nullptr;
    bool closing_ = false;
};
