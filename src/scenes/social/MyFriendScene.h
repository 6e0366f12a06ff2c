#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"
#include "scenes/SceneBase.h"
#include "scenes/social/DeleteFriendDelegate.h"
#include "scenes/social/ListViewDelegate.h"

namespace engine {
class EventListenerCustom;
class Label;
class Scale9Sprite;
class Scene;
namespace ui {
class EditBox;
}  // namespace ui
}  // namespace engine

class FriendActionResponeObj;
class MyFriendList;
class PlayerAchivementObj;

// The friend screen: the player's friends as the server keeps them, a friend's per-game ranks on a
// tap, and removal after a yes/no question. It asks the player controller for the list on entry and
// on every reload and reacts to 11203 (list), 11200 (a friend's results) and 11205 (friend removed).
// Friends are named by user id, never by row, since a reload may reorder the rows: only the
// results of the friend tapped last open (in that friend's details), the confirmation removes the
// friend the details were opened for, and each 11205 ends the awaited removal it names (or the
// oldest one awaited), removing that friend's row when the server agreed. A friend no longer listed
// opens, asks and removes nothing.
// The search box, find and Facebook invite buttons are built hidden; nothing shows them.
class MyFriendScene : public SceneBase,
                      public engine::ui::EditBoxDelegate,
                      public ListViewDelegate,
                      public DeleteFriendDelegate {
public:
    static constexpr int kTagBack = 100;
    static constexpr int kTagFind = 101;
    static constexpr int kTagReload = 102;
    static constexpr int kTagInviteFacebook = 103;
    static constexpr int kTagDetails = 104;
    static constexpr int kTagFriendList = 100;
    static constexpr int kTagSetPass = 20;
    static constexpr int kTagConfirmDelete = 899;
    static constexpr const char* kEventAfterSetPass = "AfterSetPass";
    static constexpr const char* kSheet = "Friend/Friend.plist";
    static constexpr const char* kInviteTitle = "Mời chơi Mavru";
    static constexpr const char* kInviteMessage = "Cùng chơi Mavru thôi !";

    static engine::Scene* scene();
    static MyFriendScene* create();
    ~MyFriendScene() override;

    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void notification(int code, engine::Ref* payload) override;
    void removeTexture() override;
    void afterTouchYesNoticeDialog(int tag) override;
    void onAPI(const std::string& tag, const std::string& json) override;
    void onRequestInvitableFriends(const std::vector<social::InvitableFriend>& friends) override;
    void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) override;
    void onOkBtnAction(int tag) override;
    void onYesBtnAction(int tag) override;
    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;
    void afterTouchCell(int row) override;
    void afterTouchDelete(int friendId) override;

    void eventReload();
    void eventFind();
    void eventInviteFB();
    void eventBack();
    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchUp(engine::Ref* sender, engine::ui::Control::EventType event);
    void receiveFriendList();
    bool checkNoDataFriend(int count);
    void createDialogAchievement(PlayerAchivementObj* results);
    void afterSetPass(engine::Ref* payload);
    void createSetPassDialog(int row);

    MyFriendList* getFriendList() const { return friendList_; }
    engine::ui::EditBox* getSearchBox() const { return searchBox_; }
    engine::Label* getNotFoundLabel() const { return notFound_; }
    engine::Scale9Sprite* getEmptyPicture() const { return emptyPicture_; }
    bool getSearchFlag() const { return searching_; }
    const std::vector<std::string>& getInviteeIds() const { return inviteeIds_; }

    std::string getTypeName() const override { return "MyFriendScene"; }

private:
    MyFriendScene();

    void createRemain();
    void createButton();
    void createSearchRow(const engine::Node* back);
    void createReloadAndInvite(const engine::Node* back);
    void createMyFriendList();
    void actByTag(int tag);
    // The row showing the friend, or -1.
    int rowOfFriend(int userId) const;
    void requestRemoval();
    void receiveFriendRemoved(const FriendActionResponeObj* outcome);
    // The friend whose removal the answer ends, taken off the awaited ones; none when it ends none.
    std::optional<int> takeAwaitedRemoval(const FriendActionResponeObj& outcome);
    // Whether the results are the tapped friend's; unnamed ones are taken to be.
    bool belongToTappedFriend(const PlayerAchivementObj& results) const;
    void inviteStoredIds();

    engine::ui::EditBox* searchBox_ = nullptr;
    engine::Node* findButton_ = nullptr;
    engine::Node* inviteButton_ = nullptr;
    engine::Scale9Sprite* emptyPicture_ = nullptr;
    engine::Label* notFound_ = nullptr;
    MyFriendList* friendList_ = nullptr;
    engine::EventListenerCustom* setPassObserver_ = nullptr;
    bool searching_ = false;
    std::optional<int> tappedFriendId_;
    int deleteFriendId_ = 0;
    // The friends whose removal was asked for and not yet answered, oldest first.
    std::deque<int> awaitedRemovals_;
    std::vector<std::string> inviteeIds_;
};
