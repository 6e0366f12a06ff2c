#pragma once

#include <string>

#include "engine/ui/TableViewCell.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

class FriendInfoObj;
class MyFrienCellDelegate;
class NewUIButton;
class UIAvatar;

// One row of the friend list: avatar, online dot, name, both balances and where the friend is.
// A reused row is refilled by reset() without rebuilding its nodes; its background button's tag is
// always the row it shows now, so a tap reports the current row.
class MyFriendCell : public engine::ui::TableViewCell {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 84.0f;
    static constexpr int kPlayTogetherTag = 1000;

    static MyFriendCell* create();

    using engine::ui::TableViewCell::init;
    bool init(FriendInfoObj* info, int row);
    void reset(FriendInfoObj* info, int row);
    void checkInfoOnline(FriendInfoObj* info);
    void setDelegate(MyFrienCellDelegate* delegate) { delegate_ = delegate; }
    // Greys the play-together caption when on; off changes nothing.
    void setTitleColor(bool on);

    void onTouchUpCellInfoButton(engine::Node* sender);
    void onTouchUpPlayButton(engine::Node* sender);

    NewUIButton* getBackground() const { return background_; }
    UIAvatar* getAvatar() const { return avatar_; }
    engine::Sprite* getOnlineDot() const { return onlineDot_; }
    engine::Sprite* getOfflineDot() const { return offlineDot_; }
    engine::Label* getNameLine() const { return nameLine_; }
    engine::Label* getStatusLine() const { return statusLine_; }
    engine::Label* getRoomLine() const { return roomLine_; }
    engine::Label* getPlayerCountLine() const { return playerCountLine_; }
    engine::Label* getPaidAmount() const { return paidAmount_; }
    engine::Label* getFreeAmount() const { return freeAmount_; }
    NewUIButton* getPlayButton() const { return playButton_; }
    engine::Label* getPlayCaption() const { return playCaption_; }

    std::string getTypeName() const override { return "MyFriendCell"; }

protected:
    MyFriendCell() = default;

private:
    void createAvatar(FriendInfoObj* info);
    void createTexts(FriendInfoObj* info);
    void createMoney(FriendInfoObj* info);
    void createPlayButton(int row);
    void fillTexts(FriendInfoObj* info);
    // Places the name, status, room and player-count lines where every state puts them.
    void placeLines();
    void setRow(int row);

    NewUIButton* background_ = nullptr;
    UIAvatar* avatar_ = nullptr;
    engine::Sprite* avatarFrame_ = nullptr;
    engine::Sprite* onlineDot_ = nullptr;
    engine::Sprite* offlineDot_ = nullptr;
    engine::Label* nameLine_ = nullptr;
    engine::Label* statusLine_ = nullptr;
    engine::Label* roomLine_ = nullptr;
    engine::Label* playerCountLine_ = nullptr;
    engine::Sprite* paidIcon_ = nullptr;
    engine::Label* paidAmount_ = nullptr;
    engine::Sprite* freeIcon_ = nullptr;
    engine::Label* freeAmount_ = nullptr;
    engine::Sprite* separator_ = nullptr;
    NewUIButton* playButton_ = nullptr;
    engine::Label* playCaption_ = nullptr;
    MyFrienCellDelegate* delegate_ = nullptr;
};
