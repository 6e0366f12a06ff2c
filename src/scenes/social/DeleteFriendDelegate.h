#pragma once

// Hears that the friend details dialog's delete button was pressed for the friend it shows.
class DeleteFriendDelegate {
public:
    virtual ~DeleteFriendDelegate() = default;
    virtual void afterTouchDelete(int friendId) = 0;
};
