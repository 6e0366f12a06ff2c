#pragma once

// Hears which row of a list the player tapped.
class ListViewDelegate {
public:
    virtual ~ListViewDelegate() = default;
    virtual void afterTouchCell(int row) = 0;
};
