#pragma once

// Hears that the friend details dialog's delete button was pressed for its row.
class DeleteFriendDelegate {
public:
    virtual ~DeleteFriendDelegate() = default;
    virtual void afterTouchDelete(int row) = 0;
};
