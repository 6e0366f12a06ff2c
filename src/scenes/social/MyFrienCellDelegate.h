#pragma once

namespace engine {
class Node;
}  // namespace engine

// Hears that a friend row's background was tapped; the sender's tag is the row number.
class MyFrienCellDelegate {
public:
    virtual ~MyFrienCellDelegate() = default;
    virtual void afterTouchFriendCell(engine::Node* sender) = 0;
};
